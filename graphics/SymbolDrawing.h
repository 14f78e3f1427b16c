#pragma once
// The point symbols of the plan, from the symbol library loaded with the
// project.

#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// The symbols of `entities` whose layers are on and whose insertion points
// lie in the clip window, each with its layer's pen.
void DrawSymbols(DrawRequest& request, const Project& entities);

}  // namespace varn
