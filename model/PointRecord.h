#pragma once

#include <cstddef>
#include <cstdint>

namespace varn {

// A surveyed point. X is the northing and Y the easting, in metres.
struct PointRecord {
  std::int32_t id = 0;  // entity serial number
  std::int16_t layer = 0;
  std::int32_t number = 0;  // the surveyor's point number; the table is ascending by it
  double x = 0;
  double y = 0;
  double z = 0;

  static constexpr std::size_t kSize = 34;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io(r.layer);
    io(r.number);
    io(r.x);
    io(r.y);
    io(r.z);
  }
  bool operator==(const PointRecord&) const = default;
};

}  // namespace varn
