/*
 * Lays out the palette grid and draws each symbol into its cell. Each symbol's extent is fitted
 * into a 30-pixel drawing, and its instructions are replayed through PlaySymbol with a frame that
 * puts b to the right and a upward. PaletteCell and PaletteSymbolAt use the same constants, so the
 * hit test returns the position of the cell containing the pixel. The hatch piece uses the same
 * fit without the widening.
 */
#include "symbols/SymbolPalette.h"

#include <algorithm>
#include <cmath>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "symbols/SymbolPicture.h"
#include "symbols/SymbolStrokes.h"

namespace varn {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

struct Fit {
  double minA = 0;
  double minB = 0;
  double maxA = 0;
  double maxB = 0;
  double scale = kPaletteDrawingSize;
};

double SideScale(double smallest, double largest) {
  const double width = largest - smallest;
  // A zero width gives the full drawing size as the scale, so a flat side does not divide by zero.
  return width == 0 ? kPaletteDrawingSize : kPaletteDrawingSize / width;
}

Fit FitOf(const SymbolLibrary& library, int position, bool widen) {
  const SymbolItem& item = library.symbols[static_cast<std::size_t>(position - 1)];
  Fit fit{item.minA, item.minB, item.maxA, item.maxB};
  if (widen) {
    for (const SymbolInstruction& step : library.InstructionsOf(position)) {
      // Only the points of moves, lines and pixels widen the extent; the radii of circles and arcs
      // do not.
      if (step.op != kSymbolMove && step.op != kSymbolLine && step.op != kSymbolPixel) continue;
      fit.minA = std::min<double>(fit.minA, step.a);
      fit.maxA = std::max<double>(fit.maxA, step.a);
      fit.minB = std::min<double>(fit.minB, step.b);
      fit.maxB = std::max<double>(fit.maxB, step.b);
    }
  }
  // The smaller scale fits the longer side; e.g. widths of 10 in b and 5 in a give min(3, 6) = 3
  // pixels per unit.
  fit.scale = std::min(SideScale(fit.minB, fit.maxB), SideScale(fit.minA, fit.maxA));
  return fit;
}

}  // namespace

int PaletteRows(int count) {
  // E.g. 4 symbols give 1 row and 5 give 2; a negative count counts as 0.
  return std::max(count, 0) / kPaletteColumns + 1;
}

int PaletteWidth() {
  return kPaletteColumns * kPaletteCellWidth;
}

int PaletteHeight(int count) {
  return PaletteRows(count) * kPaletteCellHeight + 5;
}

PixelPoint PaletteCell(int position) {
  const int index = position - 1;
  return {(index % kPaletteColumns) * kPaletteCellWidth,
          (index / kPaletteColumns) * kPaletteCellHeight};
}

int PaletteSymbolAt(int x, int y, int count) {
  // Only x needs an upper bound here; a y below the last row gives a position past count and so 0.
  if (x < 0 || y < 0 || x >= PaletteWidth()) return 0;
  const int position = x / kPaletteCellWidth + (y / kPaletteCellHeight) * kPaletteColumns + 1;
  return position <= count ? position : 0;
}

void DrawPaletteSymbol(Canvas& canvas, const SymbolLibrary& library, int position, PixelPoint at) {
  canvas.FillRect(at.x, at.y, at.x + kPalettePictureSize, at.y + kPalettePictureSize, kButtonFace);
  if (position < 1 || position > library.SymbolCount()) return;
  const Fit fit = FitOf(library, position, true);
  canvas.SetPen(kBlack, 1);
  canvas.SetBrush(kButtonFace, BrushStyle::Clear);
  SymbolFrame frame;
  frame.pixelOf = [&](double a, double b) {
    return PixelPoint{
        OffsetPixel(at.x, RoundToPixel((b - fit.minB) * fit.scale)),
        OffsetPixel(at.y, RoundToPixel(kPaletteDrawingSize - (a - fit.minA) * fit.scale))};
  };
  frame.radiiOf = [&](double a) {
    // Radii come from a and never drop below one pixel, so tiny circles still show.
    const int r = std::max(1, RoundToPixel(std::abs(fit.scale * a)));
    return SymbolRadii{r, r};
  };
  // A symbol reaching beyond the pixel range keeps what was drawn before.
  try {
    // The origin is computed inside the try because mapping (0, 0) can already leave the pixel
    // range.
    frame.origin = frame.pixelOf(0, 0);
    PlaySymbol(canvas, library.InstructionsOf(position), frame, kBlack);
  } catch (const ArithmeticError&) {
  }
}

PixelBox PaletteHatchPiece(const SymbolLibrary& library, int position) {
  if (position < 1 || position > library.SymbolCount()) return {};
  const Fit fit = FitOf(library, position, false);
  const auto clamp = [](double v) {
    return static_cast<int>(std::clamp(RoundHalfEven(v), 0.0, double{kPalettePictureSize}));
  };
  // The first term is always 0, and the +1 makes right and bottom exclusive; e.g. a width of 10 at
  // scale 3 gives left 0 and right 31.
  PixelBox box{clamp((fit.minB - fit.minB) * fit.scale),
               clamp(kPaletteDrawingSize - (fit.maxA - fit.minA) * fit.scale),
               clamp((fit.maxB - fit.minB) * fit.scale) + 1,
               clamp(kPaletteDrawingSize - (fit.minA - fit.minA) * fit.scale) + 1};
  // A value clamped to 32 plus one would reach 33, so the exclusive edges are capped at the
  // picture size.
  box.right = std::min(box.right, kPalettePictureSize);
  box.bottom = std::min(box.bottom, kPalettePictureSize);
  return box;
}

}  // namespace varn
