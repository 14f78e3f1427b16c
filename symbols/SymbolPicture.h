#pragma once
// The small picture of a symbol that dialogs show on a button: the symbol's
// extent fitted into a 32 x 32 square, black on the button face.

#include "canvas/Canvas.h"
#include "model/Palette.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

inline constexpr int kSymbolPictureSize = 32;
inline constexpr Colour kButtonFace = Rgb(240, 240, 240);

// Draws symbol `position` (1-based) with its top-left corner at `at`. The
// scale fits the larger side of the stored extent into the square; a side of
// no width does not count, and a symbol without any extent is drawn at 32
// pixels to the unit. Circles and arcs keep at least one pixel of radius.
void DrawSymbolPicture(Canvas& canvas, const SymbolLibrary& library, int position,
                       PixelPoint at = {});

}  // namespace varn
