#pragma once
// Cancelling the triangles inside a closed region: from a triangle inside it
// the cancellation spreads across neighbours whose centroids lie inside too.

#include <optional>

#include "terrain/CancelRun.h"

namespace varn {

class Feedback;
class PolygonBuffer;
class Project;
class TinStore;

// The triangle at the plan point (x northing, y easting), when its centroid
// lies inside the outline, is cancelled (also when it already was) and the
// cancellation spreads from it. Returns how many triangles were written, or
// nothing when there is no triangle at the point.
std::optional<int> CancelFromSeed(TinStore& tin, const Project& project,
                                  const PolygonBuffer& outline, double x, double y);

// A point 0.5 m from the middle of the outline's first edge toward its
// inside; nothing when the first two vertices coincide, since that edge has
// no direction.
struct SeedPoint {
  double x = 0;
  double y = 0;
};
std::optional<SeedPoint> RegionSeed(const PolygonBuffer& outline);

// Every closed region on a switched-on layer, in table order, cancelled from
// its seed point, or, when the triangle at the seed has its centroid outside
// the region, from the first triangle that lies inside. Esc or the right button, polled before each region, stops
// the run.
CancelRun CancelInAllRegions(TinStore& tin, const Project& project, Feedback& feedback);

}  // namespace varn
