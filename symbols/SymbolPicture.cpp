/*
 * Draws one symbol into a square picture over the button face. Its stored extent, not widened by
 * its points, is fitted into kSymbolPictureSize pixels, and its instructions are replayed through
 * PlaySymbol with b to the right and a upward.
 */
#include "symbols/SymbolPicture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "model/Palette.h"
#include "symbols/SymbolStrokes.h"

namespace varn {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

double SideScale(double smallest, double largest) {
  // abs lets a reversed extent fit like a normal one; a zero width falls back to the picture size
  // as the scale.
  const double width = std::abs(largest - smallest);
  return width == 0 ? kSymbolPictureSize : kSymbolPictureSize / width;
}

}  // namespace

void DrawSymbolPicture(Canvas& canvas, const SymbolLibrary& library, int position, PixelPoint at) {
  canvas.FillRect(at.x, at.y, at.x + kSymbolPictureSize, at.y + kSymbolPictureSize, kButtonFace);
  if (position < 1 || position > library.SymbolCount()) return;
  const SymbolItem& item = library.symbols[static_cast<std::size_t>(position - 1)];
  const double minA = item.minA;
  const double minB = item.minB;
  const double scale = std::min(SideScale(minB, item.maxB), SideScale(minA, item.maxA));
  canvas.SetPen(kBlack, 1);
  canvas.SetBrush(kButtonFace, BrushStyle::Clear);
  SymbolFrame frame;
  frame.pixelOf = [&](double a, double b) {
    return PixelPoint{OffsetPixel(at.x, RoundToPixel((b - minB) * scale)),
                      OffsetPixel(at.y, RoundToPixel(kSymbolPictureSize - (a - minA) * scale))};
  };
  frame.radiiOf = [&](double a) {
    // The radius is scaled from a and kept at least one pixel so that small circles stay visible.
    const int r = std::max(1, RoundToPixel(std::abs(scale * a)));
    return SymbolRadii{r, r};
  };
  // A damaged library's symbol may reach beyond the pixel range; the picture
  // keeps what was drawn before that.
  try {
    // Mapping the origin can itself leave the pixel range, so it sits inside the try.
    frame.origin = frame.pixelOf(0, 0);
    PlaySymbol(canvas, library.InstructionsOf(position), frame, kBlack);
  } catch (const ArithmeticError&) {
  }
}

}  // namespace varn
