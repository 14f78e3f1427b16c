#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/RawBlock.h"

namespace varn {

// The part of the plan a raster image covers, in world coordinates.
struct ImageExtent {
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
};

// A raster image placed on the plan. Only some of its 196 bytes are known, so
// the record is kept as raw bytes and read through the fields below.
struct ImageRecord {
  static constexpr RawField<std::int32_t, 0> kId{};   // 0 marks a record to drop
  static constexpr RawField<double, 130> kCornerX{};  // upper-left corner
  static constexpr RawField<double, 138> kCornerY{};
  static constexpr RawField<std::int32_t, 146> kWidth{};  // pixels
  static constexpr RawField<std::int32_t, 150> kHeight{};
  static constexpr RawField<double, 154> kPixelSize{};  // world units per pixel
  static constexpr RawField<float, 184> kScale{};

  static constexpr std::size_t kPathOffset = 4;
  static constexpr int kPathCapacity = 125;

  static constexpr std::size_t kSize = 196;
  RawBlock<kSize> raw{};

  // The image file's path; a longer path is cut to the capacity.
  std::string Path() const;
  void SetPath(const std::string& path);

  // The image hangs down from its corner: X (northing) runs from the corner
  // down by height pixels, Y (easting) from the corner right by width pixels.
  ImageExtent Extent() const;

  static void Fields(auto& r, auto& io) { io(r.raw.bytes); }
  bool operator==(const ImageRecord&) const = default;
};

}  // namespace varn
