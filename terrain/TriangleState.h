#pragma once
// Cancelling takes a triangle out of the surface without deleting it: only
// the sign of its number changes, so restoring it gives back exactly what
// was there.

#include "model/WorldPoint.h"

namespace varn {

class Project;
class TinStore;
struct TriangleRecord;

// Gives triangle `number` the state and writes it to the triangle file,
// whatever its state was.
void WriteCancelled(TinStore& tin, int number, bool cancelled);

// The mean of the three vertices' plan positions.
WorldPoint Centroid(const Project& project, const TriangleRecord& triangle);

}  // namespace varn
