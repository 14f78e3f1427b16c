#pragma once
// Triangles that fill a simple plan polygon, concave ones too: OpenGL fills
// only convex polygons correctly, and parcels and roofs often are not.

#include <array>
#include <vector>

#include "model/WorldPoint.h"

namespace varn {

// Corner indices of the triangles (ear clipping) of a polygon given
// counter-clockwise in (easting, northing); each triangle counter-clockwise
// too. A polygon that is not simple gets what the clipping finds, at most
// n - 2 triangles, and never loops.
std::vector<std::array<int, 3>> PolygonTriangles(const std::vector<WorldPoint>& ring);

}  // namespace varn
