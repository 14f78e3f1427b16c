#pragma once
// Terrain models from an elevation grid: the cells that become points and the
// triangles between them, in the grid's own column and row coordinates. An
// affine map to the ground keeps which cells a triangle covers and how it
// interpolates, so what holds in the grid holds on the ground.

#include <cstdint>
#include <vector>

#include "port/Feedback.h"
#include "triangulation/ElevationGrid.h"
#include "triangulation/FaceNetwork.h"

namespace varn {

struct GridSurface {
  // Grid indices (ElevationGrid::Index) of the cells that became points,
  // ascending.
  std::vector<std::size_t> cells;
  // Corners are positions in `cells`. A face whose middle falls on a cell
  // without an elevation (a hole, or outside an irregular model) is
  // cancelled.
  std::vector<NetworkFace> faces;
};

// The Delaunay triangulation of every step-th cell of every step-th row that
// has an elevation. Throws TriangulationError when these span no area.
GridSurface SampleGrid(const ElevationGrid& grid, std::int32_t step);

// Greedy refinement: starting from the corners of the cells with
// elevations, the cell that lies farthest from the triangulated surface is
// made a point, again and again, until every cell with an elevation lies
// within `maxError` of it. Throws TriangulationError when the cells span no
// area; progress goes to `progress` when given.
GridSurface RefineGrid(const ElevationGrid& grid, double maxError, Feedback* progress);

}  // namespace varn
