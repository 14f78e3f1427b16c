#pragma once
// The contour lines of the project, read back from its contour file and drawn
// over the plan view with their index colours and their rotated labels.

#include "graphics/DrawRequest.h"

namespace varn {

// The contour pass of a full redraw: reads the open project's contour file from
// its start and draws each contour on the request's canvas, ordinary contours
// thin (dashed when the project asks for it), index contours in their own
// colour, with the elevation written along the contour in each label stretch
// whose end lies in the clip window. Does nothing while no contours are
// available; a missing or damaged file draws what could be read. Esc or the
// right button ends the pass early; what was drawn stays.
void DrawContours(DrawRequest& request);

}  // namespace varn
