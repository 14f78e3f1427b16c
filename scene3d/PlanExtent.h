#pragma once
// The plan rectangle the 3D view shows: the project limits of the full view.

#include "model/ProjectLimits.h"

namespace varn {

struct PlanExtent {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;  // X northing, Y easting

  static PlanExtent FromLimits(const ProjectLimits& limits) {
    return {limits.FullXMin, limits.FullYMin, limits.FullXMax, limits.FullYMax};
  }
  bool StrictlyInside(double x, double y) const {
    return x > minX && x < maxX && y > minY && y < maxY;
  }
  double CentreX() const { return (minX + maxX) / 2; }
  double CentreY() const { return (minY + maxY) / 2; }
  // The larger side, from which the orbit camera takes its distance.
  double LargerSide() const {
    const double dy = maxY - minY < 0 ? minY - maxY : maxY - minY;
    const double dx = maxX - minX < 0 ? minX - maxX : maxX - minX;
    return dy > dx ? dy : dx;
  }
};

}  // namespace varn
