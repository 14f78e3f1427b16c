#pragma once
// The symbol dialog's palette: five cells a row, each 39 x 38 pixels, showing
// the symbol's picture at (3, 3) over a button frame. Plain geometry and
// drawing onto a canvas; the dialog puts it on the screen.

#include "canvas/Canvas.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

inline constexpr int kPaletteColumns = 5;
inline constexpr int kPaletteCellWidth = 39;
inline constexpr int kPaletteCellHeight = 38;
inline constexpr int kPalettePictureAt = 3;
inline constexpr int kPalettePictureSize = 32;
// The drawing fills 30 pixels of the 32 so that strokes on the extent show.
inline constexpr int kPaletteDrawingSize = 30;

// Rows for `count` symbols: (count div 5) + 1, so a full last row leaves
// one empty row below it.
int PaletteRows(int count);
int PaletteWidth();
int PaletteHeight(int count);

// The top-left pixel of symbol `position`'s cell (1-based).
PixelPoint PaletteCell(int position);

// The symbol under the palette pixel (x, y); 0 beyond the last symbol.
int PaletteSymbolAt(int x, int y, int count);

// Draws symbol `position` into the 32 x 32 square at `at`, cleared to the
// button face: its stored extent widened by its points, the larger side
// fitted into 30 pixels, black lines. Circles and arcs keep a radius of at
// least one pixel.
void DrawPaletteSymbol(Canvas& canvas, const SymbolLibrary& library, int position, PixelPoint at);

struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive
  int bottom = 0;
  bool operator==(const PixelBox&) const = default;
};

// The pixels of the symbol's stored extent inside its 32 x 32 picture, at the
// picture's scale without the widening: the piece the hatch preview repeats.
// Empty for a position outside the library.
PixelBox PaletteHatchPiece(const SymbolLibrary& library, int position);

}  // namespace varn
