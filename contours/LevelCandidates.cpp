#include "contours/LevelCandidates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

// The bounds narrow the search, then the span or the vertices decide. A level cuts an
// edge when one end lies below it and the other at or above it; all three
// vertex pairs are edges, so some edge is cut exactly when the lowest vertex
// lies below the level and the highest at or above it. Elevations that are
// not numbers cut no edge.
bool Cuts(const TinStore& tin, const Project& project, double level, std::int32_t t) {
  if (!(tin.TriangleMinZ(t) <= level && level <= tin.TriangleMaxZ(t))) return false;
  // The span is the vertices' rounded outward to the nearest floats, so a
  // level a float step inside it lies above the lowest vertex and below the
  // highest: the vertices need not be read. A span left wider by an edit
  // that lowered a vertex may name a triangle the level does not cut, which
  // tracing passes over as it finds no cut edge.
  const ElevationSpan span = tin.TriangleSpan(t);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::nextafter(span.low, kInfinity) <= level &&
      level <= std::nextafter(span.high, -kInfinity)) {
    return true;
  }
  const TriangleRecord& triangle = tin.Triangle(t);
  if (triangle.number <= 0) return false;
  bool below = false;
  bool above = false;
  for (const std::int32_t vertex : triangle.vertex) {
    const double z = project.PointTable.Slot(vertex).z;
    below = below || z < level;
    above = above || z >= level;
  }
  return below && above;
}

}  // namespace

void LevelCandidates(const TinStore& tin, const Project& project, double level,
                     std::vector<std::int32_t>& out) {
  tin.TrianglesSpanning(level, out);
  std::erase_if(out, [&](std::int32_t t) { return !Cuts(tin, project, level, t); });
}

}  // namespace varn
