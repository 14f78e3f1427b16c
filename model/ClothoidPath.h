#pragma once
// A clothoid (transition curve) as stored with an element: its start, the
// radii at both ends, its parameter A and its direction at the start. The
// drawing follows it as a chain of short chords, and the information dialog
// shows where that chain ends.

#include <vector>

#include "model/ElementRecord.h"
#include "model/WorldPoint.h"

namespace varn {

struct ClothoidGeometry {
  WorldPoint start;
  double r1 = 0;     // radius at the start; 1e20 or more for a straight start
  double r2 = 0;     // radius at the end
  double a = 0;      // A, with A squared = R times the length
  double angle = 0;  // direction at the start, radians counter-clockwise from east
};

// The clothoid an element of kind kClothoid stores.
ClothoidGeometry ClothoidOf(const ElementRecord& element);

// Points along the curve from its start, curving left for positive radii.
// The curvature runs linearly from 1/r1 to 1/r2 over the length
// A² × |1/r2 − 1/r1|. Nothing but the start for a curve without length.
std::vector<WorldPoint> ClothoidPath(const ClothoidGeometry& geometry);

}  // namespace varn
