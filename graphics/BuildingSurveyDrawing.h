#pragma once
// The building survey records ("Bina Rs leri"): each belongs to a surveyed
// point of a building and is marked on the plan at that point.

#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// A small square around the point of every record whose point lies strictly
// inside the clip window and whose point's layer is on, in that layer's pen.
// Records whose point index the point table does not hold are skipped. Esc or
// the right button ends the loop.
void DrawBuildingSurveyMarks(DrawRequest& request, const Project& entities);

}  // namespace varn
