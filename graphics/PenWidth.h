#pragma once
// Layers carry a plotting thickness in millimetres; on screen it becomes a
// pen width in whole pixels, in steps that keep the usual pen sizes of
// drawings (0.18, 0.25, 0.35, 0.5, 0.7, 1.0 mm) apart.

namespace varn {

// The pen width for a layer of `thickness` mm: 1 when thicknesses are not
// shown or the thickness is below 0.24 mm, otherwise 2 to 12 by the steps of
// the plotting pens. Negative thicknesses draw 10 pixels wide, as the
// family's programs draw them.
int PenWidthOf(double thickness, bool showThickness);

}  // namespace varn
