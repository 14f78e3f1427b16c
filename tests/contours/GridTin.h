#pragma once
// Small TINs for the contour tests: a grid of cells 10 m apart, each cut from
// its south-west to its north-east corner into two clockwise triangles, and
// the three triangles around a summit.

#include <functional>
#include <vector>

#include "terrain/TriangleRecord.h"
#include "tests/terrain/TinScene.h"

namespace varn::testing {

// Row r lies at x = 10 r (northing), column c at y = 10 c (easting). Cell
// (r, c) gives triangles 2k + 1 (south-west, north-west, north-east) and
// 2k + 2 (south-west, north-east, south-east), k = r (columns - 1) + c.
inline std::vector<TriangleRecord> Grid(TinScene& scene, int rows, int columns,
                                        const std::function<double(int r, int c)>& z) {
  const auto point = [&](int r, int c) { return r * columns + c + 1; };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) scene.AddPoint(point(r, c), 10.0 * r, 10.0 * c, z(r, c));
  }
  const int cellColumns = columns - 1;
  const auto west = [&](int r, int c) { return 2 * (r * cellColumns + c) + 1; };
  const auto east = [&](int r, int c) { return west(r, c) + 1; };
  std::vector<TriangleRecord> triangles;
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c < cellColumns; ++c) {
      triangles.push_back(
          Triangle(west(r, c), {point(r, c), point(r + 1, c), point(r + 1, c + 1)},
                   {c > 0 ? east(r, c - 1) : -1, r + 2 < rows ? east(r + 1, c) : -1, east(r, c)}));
      triangles.push_back(Triangle(
          east(r, c), {point(r, c), point(r + 1, c + 1), point(r, c + 1)},
          {west(r, c), c + 1 < cellColumns ? west(r, c + 1) : -1, r > 0 ? west(r - 1, c) : -1}));
    }
  }
  return triangles;
}

// A summit of 10 m at point 1 (the origin) with points 2, 3 and 4 at 0 m
// around it: north, south-east and south-west.
inline std::vector<TriangleRecord> Summit(TinScene& scene) {
  scene.AddPoint(1, 0, 0, 10);
  scene.AddPoint(2, 10, 0, 0);
  scene.AddPoint(3, -5, 10, 0);
  scene.AddPoint(4, -5, -10, 0);
  return {Triangle(1, {1, 2, 3}, {3, -1, 2}), Triangle(2, {1, 3, 4}, {1, -1, 3}),
          Triangle(3, {1, 4, 2}, {2, -1, 1})};
}

}  // namespace varn::testing
