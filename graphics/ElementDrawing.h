#pragma once
// Drawing elements that stand on their own coordinates rather than on
// points: straight lines, circles, arcs, polylines and clothoids.

#include "graphics/DrawRequest.h"
#include "model/Project.h"
#include "model/ProjectParameters.h"

namespace varn {

// Whether any element kind is switched on.
bool AnyElementKindShown(const ProjectParameters& parameters);

// The elements of `entities` whose kinds are shown and whose layers are on,
// each in its layer's pen (straight pieces with the layer's line type). Esc
// or the right button ends the loop.
void DrawElements(DrawRequest& request, const Project& entities);

}  // namespace varn
