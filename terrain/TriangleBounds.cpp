/*
 * Folds the elevation of each of one triangle's vertices into bounds, stores their lower and upper
 * as the triangle's minimum and maximum, then refreshes its span.
 */
#include "terrain/TriangleBounds.h"

#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {

void RecomputeTriangleBounds(TinStore& tin, const Project& project, int number) {
  ElevationBounds bounds;
  for (const std::int32_t v : tin.Triangle(number).vertex) {
    bounds.Fold(project.PointTable.Slot(v).z);
  }
  tin.SetTriangleMinZ(number, bounds.lower);
  tin.SetTriangleMaxZ(number, bounds.upper);
  tin.RefreshSpan(number);
}

}  // namespace varn
