#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/Binary.h"
#include "model/PointRecord.h"

namespace varn {

// A network in the form the triangle file holds it.
struct DelaunayNetwork {
  // The records: triangles numbered 1..n, running clockwise in plan, vertex
  // fields holding point numbers, neighbour k across the edge from vertex k
  // to the next one (-1 on the convex hull).
  Bytes triangleFile;
  int triangles = 0;
  // Triangles written cancelled because of a long edge.
  int cancelled = 0;
  // Positions, ascending, of the points left out because an earlier point
  // that is kept lies at the same spot (see ClosePoints.h).
  std::vector<std::size_t> dropped;
};

// The Delaunay triangulation in plan of the points, in file order, without
// the points at an earlier point's spot; decided with exact predicates.
// Triangles with a plan edge longer than `maxEdge` are cancelled. Throws
// TriangulationError when the points that stay span no area: fewer than
// three, or all on one line.
DelaunayNetwork BuildDelaunayNetwork(std::span<const PointRecord> points,
                                     std::optional<double> maxEdge);

}  // namespace varn
