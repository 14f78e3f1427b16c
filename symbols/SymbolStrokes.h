#pragma once
// Playing a symbol's instructions onto a canvas. The map drawing and the
// symbol picture place the same instructions differently (world units through
// the view, or fitted into a small square); the frame says how.

#include <functional>
#include <span>

#include "canvas/Canvas.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

struct SymbolRadii {
  int horizontal = 0;
  int vertical = 0;
};

struct SymbolFrame {
  // The pixel of the instruction point (a, b).
  std::function<PixelPoint(double a, double b)> pixelOf;
  // The pixel radii of a circle or an arc of radius a.
  std::function<SymbolRadii(double a)> radiiOf;
  // Turn of the symbol on the map, radians; arcs are measured against it.
  double angle = 0;
  // The current point before the first move.
  PixelPoint origin{};
};

// `pixel` moved by `offset`; a range error when the sum leaves the int range,
// which the drawing turns into leaving out what cannot be drawn.
int OffsetPixel(int pixel, int offset);

// Draws with the canvas's pen; pixels take `colour`. Circles and arcs go
// around the current point, the pixel of the last move, line or pixel. Arcs
// run counter-clockwise from angle b to angle c; one whose ends fall on the
// same pixel is left out. Unknown ops are passed over.
void PlaySymbol(Canvas& canvas, std::span<const SymbolInstruction> instructions,
                const SymbolFrame& frame, Colour colour);

}  // namespace varn
