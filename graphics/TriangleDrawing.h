#pragma once
// The triangles of the TIN over the plan view, ordinary and cancelled, each
// kind behind its own switch and in its own colour, with the control lines
// of the ordinary ones while those are on.

#include "graphics/DrawRequest.h"

namespace varn {

// The triangles in file order, each drawn when its kind is shown and at least
// one of its corners lies strictly inside the clip window. Esc or the right
// button ends the loop; what was drawn stays. The picture is shown every
// so many triangles while someone is watching.
void DrawTinTriangles(DrawRequest& request);

}  // namespace varn
