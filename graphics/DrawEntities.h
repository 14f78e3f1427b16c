#pragma once
// The drawing pipeline of a full redraw: every kind of entity in a fixed
// order, so that what matters most (points, texts, the selection) ends up on
// top of the terrain and the regions.

#include "graphics/DrawRequest.h"

namespace varn {

// Runs the steps in order on the request's view and canvas: the TIN pass,
// regions, lines, points, traverse and triangulation points, contours,
// symbols, grid, elements, texts, line end marks, reference projects, the
// fence. A step whose switch is off is skipped; most steps first ask
// CheckCancel and are skipped when Esc or the right button is waiting.
// Arithmetic faults propagate; the redraws catch them.
void DrawEntities(DrawRequest& request);

}  // namespace varn
