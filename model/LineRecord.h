#pragma once

#include <cstddef>
#include <cstdint>

namespace varn {

// A straight line between two points of the point table.
struct LineRecord {
  std::int32_t id = 0;
  std::int32_t start = 0;  // point-table index, not point number
  std::int32_t end = 0;    // point-table index, not point number
  std::int16_t layer = 0;

  static constexpr std::size_t kSize = 14;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io(r.start);
    io(r.end);
    io(r.layer);
  }
  bool operator==(const LineRecord&) const = default;
};

}  // namespace varn
