/*
 * Turns a symbol's instructions into canvas calls. PlaySymbol walks the instructions while keeping
 * a current pixel, and maps each point and radius through the frame's functions. It then draws
 * lines, single pixels, ellipses and arcs relative to that pixel. BoxAround and ArcEnd build the
 * canvas's box and arc-end arguments through OffsetPixel, so a coordinate that leaves the int
 * range throws ArithmeticError instead of wrapping.
 */
#include "symbols/SymbolStrokes.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"

namespace varn {
namespace {

// The box of the ellipse with radii `r` around `centre`, as the canvas takes it.
struct Box {
  int left, top, right, bottom;
};
// The box runs from centre minus radius to centre plus radius on each axis; e.g. centre (100, 50)
// with radii (10, 4) gives left 90, top 46, right 110, bottom 54.
Box BoxAround(PixelPoint centre, SymbolRadii r) {
  return {OffsetPixel(centre.x, -r.horizontal), OffsetPixel(centre.y, -r.vertical),
          OffsetPixel(centre.x, r.horizontal), OffsetPixel(centre.y, r.vertical)};
}

// The pixel at `angle` on the ellipse around `centre`: angle 0 points down
// the screen (south), a quarter turn points east.
PixelPoint ArcEnd(PixelPoint centre, SymbolRadii r, double angle) {
  // Sine goes with the horizontal radius and cosine with the vertical one, and screen y grows
  // downwards, so angle 0 lands at (centre.x, centre.y + vertical).
  return {OffsetPixel(centre.x, RoundToPixel(r.horizontal * std::sin(angle))),
          OffsetPixel(centre.y, RoundToPixel(r.vertical * std::cos(angle)))};
}

void DrawArc(Canvas& canvas, PixelPoint centre, SymbolRadii r, PixelPoint from, PixelPoint to) {
  // Ends on the same pixel return before the canvas is called, so an arc too small to span two
  // pixels draws nothing.
  if (from == to) return;
  const Box box = BoxAround(centre, r);
  canvas.Arc(box.left, box.top, box.right, box.bottom, from, to);
}

}  // namespace

int OffsetPixel(int pixel, int offset) {
  // Two ints cannot overflow a 64-bit sum, so the range check sees the true value.
  const std::int64_t sum = std::int64_t{pixel} + offset;
  if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) {
    throw ArithmeticError("pixel outside the 32-bit range");
  }
  return static_cast<int>(sum);
}

void PlaySymbol(Canvas& canvas, std::span<const SymbolInstruction> instructions,
                const SymbolFrame& frame, Colour colour) {
  // A circle or arc before any move, line or pixel goes around frame.origin.
  PixelPoint current = frame.origin;
  for (const SymbolInstruction& step : instructions) {
    switch (step.op) {
      case kSymbolMove:
        current = frame.pixelOf(step.a, step.b);
        break;
      case kSymbolLine: {
        const PixelPoint to = frame.pixelOf(step.a, step.b);
        canvas.Line(current, to);
        current = to;
        break;
      }
      case kSymbolPixel:
        current = frame.pixelOf(step.a, step.b);
        canvas.Pixel(current, colour);
        break;
      case kSymbolCircle: {
        // A circle leaves the current point where it was, so several circles in a row share one
        // centre.
        const Box box = BoxAround(current, frame.radiiOf(step.a));
        canvas.Ellipse(box.left, box.top, box.right, box.bottom);
        break;
      }
      case kSymbolArc: {
        const SymbolRadii r = frame.radiiOf(step.a);
        // Both arc angles are taken relative to the symbol's turn; with frame.angle 0.5 an arc
        // stored as starting at 0.5 starts due south of the current point.
        DrawArc(canvas, current, r, ArcEnd(current, r, step.b - frame.angle),
                ArcEnd(current, r, step.c - frame.angle));
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace varn
