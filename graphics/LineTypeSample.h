#pragma once
// A short line in a layer's look on a black cell, as the layer dialogs show
// each layer: its colour, its pen width and its line type with the library's
// marks.

#include "canvas/Canvas.h"
#include "symbols/LineTypeLibrary.h"

namespace varn {

struct CellRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
};

// Fills the cell black and draws the line through its middle, a few pixels
// in from each side; type 0 (or one the library lacks) is a plain line.
void DrawLineTypeSample(Canvas& canvas, const LineTypeLibrary& lineTypes, int lineType,
                        Colour colour, double thickness, CellRect cell);

}  // namespace varn
