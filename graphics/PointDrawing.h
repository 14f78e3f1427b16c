#pragma once
// The surveyed points of the plan: a pixel for each, with its number and
// its elevation as the display switches ask.

#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// Whether the plan point lies strictly inside the view's clip window.
bool InClipWindow(const ViewRecord& view, double x, double y);

// The points of `entities` strictly inside the clip window: the mark in
// "NoktaRenk", the number (switch N) and the elevation (switch Z). A point
// without elevation gets only its mark, and only while point marks are on.
// Esc or the right button ends the loop.
void DrawPoints(DrawRequest& request, const Project& entities);

}  // namespace varn
