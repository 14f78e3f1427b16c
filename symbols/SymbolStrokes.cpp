#include "symbols/SymbolStrokes.h"

#include <cmath>

#include "base/Numbers.h"

namespace varn {
namespace {

// The pixel at `angle` on the ellipse around `centre`: angle 0 points down
// the screen (south), a quarter turn points east.
PixelPoint ArcEnd(PixelPoint centre, SymbolRadii r, double angle) {
  return {centre.x + RoundToPixel(r.horizontal * std::sin(angle)),
          centre.y + RoundToPixel(r.vertical * std::cos(angle))};
}

void DrawArc(Canvas& canvas, PixelPoint centre, SymbolRadii r, PixelPoint from, PixelPoint to) {
  if (from == to) return;
  canvas.Arc(centre.x - r.horizontal, centre.y - r.vertical, centre.x + r.horizontal,
             centre.y + r.vertical, from, to);
}

}  // namespace

void PlaySymbol(Canvas& canvas, std::span<const SymbolInstruction> instructions,
                const SymbolFrame& frame, Colour colour) {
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
        const SymbolRadii r = frame.radiiOf(step.a);
        canvas.Ellipse(current.x - r.horizontal, current.y - r.vertical, current.x + r.horizontal,
                       current.y + r.vertical);
        break;
      }
      case kSymbolArc: {
        const SymbolRadii r = frame.radiiOf(step.a);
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
