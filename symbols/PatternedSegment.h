#pragma once
// A segment drawn with a line type. Patterns are sized in pixels, so they
// keep their size at every zoom; their periods are fitted to each segment on
// its own.

#include <vector>

#include "base/ArithmeticError.h"
#include "canvas/Canvas.h"
#include "canvas/PixelPoint.h"
#include "symbols/LineTypeLibrary.h"

namespace varn {

struct PixelCircle {
  PixelPoint centre{};
  int radius = 0;
  bool operator==(const PixelCircle&) const = default;
};

// What one patterned segment puts on the canvas.
struct PatternedSegment {
  std::vector<PixelSegment> lines{};
  std::vector<PixelCircle> circles{};
  std::vector<PixelPoint> pixels{};  // in the line's colour
  bool operator==(const PatternedSegment&) const = default;
};

// The marks of the segment from `start` to `end` with line type `type`. A
// type the library does not define (0 when line types are switched off) is a
// plain line, and so is a pattern whose period would be shorter than a pixel.
// Marks beyond the 32-bit pixel range are an ArithmeticError.
PatternedSegment PatternSegment(const LineTypeLibrary& library, int type, PixelPoint start,
                                PixelPoint end);

// Draws those marks with the canvas's pen; pixels take `colour`. Circles are
// rings, so the brush is cleared when there are any.
void DrawPatternedSegment(Canvas& canvas, const LineTypeLibrary& library, int type, Colour colour,
                          PixelPoint start, PixelPoint end);

}  // namespace varn
