#pragma once

#include <cstdint>

namespace varn {

// A pixel of a drawing surface: origin top-left, y growing downward.
struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelSegment {
  PixelPoint from{};
  PixelPoint to{};
  bool operator==(const PixelSegment&) const = default;
};

}  // namespace varn
