#pragma once

#include <cstddef>
#include <cstdint>

namespace varn {

// A library symbol placed on a point of the point table.
struct SymbolRecord {
  std::int32_t id = 0;
  std::int32_t point = 0;   // point-table index of the insertion point
  std::int16_t symbol = 0;  // number in the symbol library
  std::int16_t layer = 0;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float angle = 0.0f;  // radians

  static constexpr std::size_t kSize = 24;
  static void Fields(auto& r, auto& io) {
    io(r.id);
    io(r.point);
    io(r.symbol);
    io(r.layer);
    io(r.scaleX);
    io(r.scaleY);
    io(r.angle);
  }
  bool operator==(const SymbolRecord&) const = default;
};

}  // namespace varn
