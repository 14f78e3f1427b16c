#pragma once
// The lines of the plan, each between two points of the point table.

#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// Lines of `entities` whose layers are on, cut to the clip window, in their
// layer's pen and line type. Esc or the right button ends the loop.
void DrawLines(DrawRequest& request, const Project& entities);

// The end marks of lines on layers marked for plotting: a circle of the
// "Blastro" radius around each end of a visible line, filled with the
// background. Nothing when the circle would be smaller than 2 pixels.
void DrawLineEndMarks(DrawRequest& request, const Project& entities);

}  // namespace varn
