#pragma once
// The terrain model over the plan view: the boundary, the points that TIN
// editing added, and the triangles with their control lines. It is the first
// drawing step of a full redraw, so everything else is drawn on top of it.

#include "graphics/DrawRequest.h"

namespace varn {

// The TIN pass of a full redraw, on the request's view and canvas: the
// boundary polygon as stored (when shown), the added points with their
// numbers and elevation labels, then the ordinary and cancelled triangles in
// their colours as the draw model's TIN display settings say, with control lines
// in the band colours while they are switched on. Triangles are culled by
// their vertices against the view's clip window. Esc or the right button
// (through the request's feedback) ends the triangle loop early; what was
// drawn stays.
void DrawTerrainPass(DrawRequest& request);

// The TIN and the contours redrawn on top of the window's current picture,
// without clearing it: the TIN pass, then the contours when the project shows
// them. Commands that changed the TIN use it instead of a full redraw.
void DrawTerrainOverlay(DrawRequest& request);

}  // namespace varn
