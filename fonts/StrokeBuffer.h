#pragma once
// The pixel strokes of one string, gathered before they are handed to the
// canvas in a single poly-line (or poly-polygon) call. The room is reserved
// once, when the font manager is made, so drawing a string allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/PixelPoint.h"

namespace varn {

struct StrokeBuffer {
  static constexpr std::size_t kPointCapacity = 16383;
  static constexpr std::size_t kRunCapacity = 8192;

  // Consecutive runs of `points`; runLengths[i] points make run i.
  std::vector<PixelPoint> points{};
  std::vector<std::int32_t> runLengths{};
  // Each run is a closed polygon to fill (non-zero winding) in the pen colour.
  bool filled = false;

  StrokeBuffer() {
    points.reserve(kPointCapacity);
    runLengths.reserve(kRunCapacity);
  }
  void Clear() {
    points.clear();
    runLengths.clear();
    filled = false;
  }
};

}  // namespace varn
