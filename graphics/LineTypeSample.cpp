/*
 * Draws a layer's sample: a black cell, then a pen in the layer's colour whose width always
 * follows the thickness, then the patterned segment across the middle, inset from both sides.
 */
#include "graphics/LineTypeSample.h"

#include "graphics/PenWidth.h"
#include "symbols/PatternedSegment.h"

namespace varn {
namespace {

constexpr Colour kBlack = 0;
constexpr int kInset = 4;

}  // namespace

void DrawLineTypeSample(Canvas& canvas, const LineTypeLibrary& lineTypes, int lineType,
                        Colour colour, double thickness, CellRect cell) {
  canvas.FillRect(cell.left, cell.top, cell.right, cell.bottom, kBlack);
  const int middle = (cell.top + cell.bottom) / 2;
  // The width follows the thickness whatever the project's switch says, so the sample always shows
  // it.
  canvas.SetPen(colour, PenWidthOf(thickness, true));
  DrawPatternedSegment(canvas, lineTypes, lineType, colour, {cell.left + kInset, middle},
                       {cell.right - kInset, middle});
}

}  // namespace varn
