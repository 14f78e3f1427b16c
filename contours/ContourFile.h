#pragma once
// The contour file: records of a 12-byte header and 17-byte items. The first
// record holds the parameters the contours were made with; every further
// record is one contour.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace varn {

struct ContourRecordHeader {
  std::int32_t kind = 1;
  std::int32_t count = 0;  // items
  std::int32_t bytes = 0;  // 17 per item

  static constexpr std::size_t kSize = 12;
  static void Fields(auto& r, auto& io) {
    io(r.kind);
    io(r.count);
    io(r.bytes);
  }
};

struct ContourItem {
  enum Code : std::uint8_t {
    CurvePoint = 1,
    SegmentEnd = 2,
    ContourStart = 3,
    LabelStretch = 5,
    ParamsInterval = 8,
    ParamsMethod = 9,
  };
  std::uint8_t code = 0;
  double first = 0;
  double second = 0;

  static constexpr std::size_t kSize = 17;
  static void Fields(auto& r, auto& io) {
    io(r.code);
    io(r.first);
    io(r.second);
  }
};

// What the parameter record of a contour file says.
struct ContourFileParameters {
  double interval = 0;
  std::int32_t labelEvery = 0;
  std::int32_t method = 0;
  double labelTextSize = 0;
};

// The parameters of the project's contours: from the ".MUN5" file of the stem
// when there is one, else from the code-8 and code-9 items of the last block
// of an older ".MUN" file; nullopt when neither exists or can be read.
std::optional<ContourFileParameters> ReadContourParameters(const std::filesystem::path& project);

}  // namespace varn
