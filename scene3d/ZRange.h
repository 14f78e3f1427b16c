#pragma once
// The elevation range of the 3D scene, from the surveyed points and the
// drawing elements inside the plan extent.

#include "model/Project.h"
#include "scene3d/PlanExtent.h"

namespace varn {

struct ZRange {
  double low = 0;
  double high = 0;
  bool operator==(const ZRange&) const = default;
};

// Elevations of 0 (never surveyed) and of 8000 and above (the family's marks
// for "no elevation") are left out, and so is everything on or outside the
// extent's edges. With nothing left the range is (0, 500); with only one end
// found the other keeps its default (0 low, 500 high).
ZRange ComputeZRange(const Project& project, const PlanExtent& extent);

}  // namespace varn
