#pragma once
// Traverse and triangulation points: the surveyor's control, drawn with
// their own marks (a circle, a triangle) and their names.

#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// Traverse points strictly inside the clip window: a circle of radius 4 pixels
// and a centre pixel in "PoligonRenk", with the name when switch P is on.
void DrawTraversePoints(DrawRequest& request, const Project& entities);

// Triangulation points: a small triangle and a centre pixel in "NirengiRenk",
// with the name when switch G is on.
void DrawTriangulationPoints(DrawRequest& request, const Project& entities);

}  // namespace varn
