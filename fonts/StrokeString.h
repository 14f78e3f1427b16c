#pragma once
// The strokes of a string in one vector font, as runs of pixel points ready
// for a single poly-line call (or poly-polygon call, for filled fonts).

#include <string_view>

#include "fonts/Font.h"
#include "fonts/StrokeBuffer.h"
#include "fonts/TextPlacement.h"

namespace varn {

// Character heights or widths at or below this draw nothing and measure 0.
inline constexpr double kSmallestTextSize = 0.00001;

// Fills `out` (emptied first) with the strokes of `codes`, one byte per
// character of code page 1254. Nothing is drawn when the height or width is
// too small or the font has no design size. A string whose strokes would not
// fit the buffer is cut after the last glyph copy that fits whole.
void StrokeString(const TGCFont& font, std::string_view codes, const TextPlacement& placement,
                  StrokeBuffer& out);

// The pixel length of the string: the sum of the advances, without the
// spacing bold text adds.
double StringWidth(const TGCFont& font, std::string_view codes, double height, double width);

}  // namespace varn
