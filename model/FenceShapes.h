#pragma once
// The fences made whole from a few picks, and the rule that keeps a fence
// drawn vertex by vertex from crossing itself.

#include <vector>

#include "model/Fence.h"
#include "model/WorldPoint.h"

namespace varn {

// The axis-parallel rectangle with `a` and `b` as opposite corners, closed:
// a, (a's northing, b's easting), b, (b's northing, a's easting), a.
std::vector<WorldPoint> RectangleFence(WorldPoint a, WorldPoint b);

// n points on the circle about `centre` with radius r, starting due east and
// turning counter-clockwise in plan; the first point is stored before them and after
// them, so the last point on the circle meets it twice.
std::vector<WorldPoint> CircleFence(WorldPoint centre, double r, int n);

// Whether the edge from the fence's last vertex to `p` would cross one of its
// earlier edges. Nearly parallel edges (cross product within 1e-6) never
// count as crossing.
bool WouldCrossFence(const Fence& fence, WorldPoint p);

}  // namespace varn
