#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace varn {

// A traverse or triangulation point: known by name rather than by number.
struct SurveyPointRecord {
  std::int32_t id = 0;
  std::string name{};  // at most 10 characters
  std::int16_t layer = 0;
  double x = 0;
  double y = 0;
  double z = 0;
  // Four 4-byte values of the point's companion record from the older text
  // files; their meaning is not ours to interpret, so they travel untouched.
  std::array<std::uint8_t, 16> companion{};

  static constexpr int kNameCapacity = 10;
  static constexpr std::size_t kSize = 57;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io.ShortString(r.name, kNameCapacity);
    io(r.layer);
    io(r.x);
    io(r.y);
    io(r.z);
    io(r.companion);
  }
  bool operator==(const SurveyPointRecord&) const = default;
};

}  // namespace varn
