#include "contours/LevelCandidates.h"

#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {

LevelCandidates::LevelCandidates(const TinStore& tin, const Project& project, double level)
    : tin_(tin), project_(project), level_(level), at_(ElevationSpan::Enclosing(level, level)) {}

// The bounds narrow the search, then the span or the vertices decide. A level
// cuts an edge when one end lies below it and the other at or above it; all
// three vertex pairs are edges, so some edge is cut exactly when the lowest
// vertex lies below the level and the highest at or above it. Elevations that
// are not numbers cut no edge, and a level that is not a number fails the
// bounds.
bool LevelCandidates::Contains(std::int32_t t) const {
  if (!(tin_.TriangleMinZ(t) <= level_ && level_ <= tin_.TriangleMaxZ(t))) return false;
  // The span is the vertices' rounded outward to the nearest floats, so a
  // level a float step inside it lies above the lowest vertex and below the
  // highest: the vertices need not be read. The float after the low end lies
  // at or below the level exactly when the low end lies below the nearest
  // float at or below the level, and likewise at the high end. A span left
  // wider by an edit that lowered a vertex may name a triangle the level
  // does not cut, which tracing passes over as it finds no cut edge.
  const ElevationSpan span = tin_.TriangleSpan(t);
  if (span.low < at_.low && at_.high < span.high) return true;
  const TriangleRecord& triangle = tin_.Triangle(t);
  if (triangle.number <= 0) return false;
  bool below = false;
  bool above = false;
  for (const std::int32_t vertex : triangle.vertex) {
    const double z = project_.PointTable.Slot(vertex).z;
    below = below || z < level_;
    above = above || z >= level_;
  }
  return below && above;
}

}  // namespace varn
