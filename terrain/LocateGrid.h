#pragma once
// A coarse grid over the plan of a TIN in which every cell remembers a
// triangle near it, so that a walk to a point far from the last one starts a
// few triangles away instead of across half the TIN. The grid only chooses
// where walks start: any triangle is a valid start, so a grid made before
// some edits still serves, only less well.

#include <cstdint>
#include <span>
#include <vector>

#include "model/PointRecord.h"
#include "model/Table.h"
#include "terrain/TriangleRecord.h"

namespace varn {

class LocateGrid {
 public:
  // About this many triangles per cell: few steps from the remembered one
  // to any point of its cell, and a grid far smaller than the TIN.
  static constexpr int kTrianglesPerCell = 2;

  LocateGrid() = default;
  // Files each triangle that is not void under the cell of its centroid (the
  // last one filed wins); cells that no centroid falls in take the triangle
  // of the nearest filed cell before them in row order, or after them.
  LocateGrid(std::span<const TriangleRecord> triangles, const Table<PointRecord>& points);

  bool Empty() const { return cells_.empty(); }
  // How many triangles the TIN had when the grid was made.
  int TrianglesFiled() const { return filed_; }
  // The triangle remembered for the cell of the plan point (x northing,
  // y easting); a point beyond the grid takes the nearest cell.
  std::int32_t TriangleNear(double x, double y) const;
  // Whether two plan points lie in one cell or in cells that touch.
  bool Neighbouring(double x1, double y1, double x2, double y2) const;

 private:
  struct Cell {
    std::int64_t row = 0;
    std::int64_t column = 0;
  };
  Cell CellOf(double x, double y) const;

  double originX_ = 0;
  double originY_ = 0;
  double cellSize_ = 1;
  std::int64_t rows_ = 0;
  std::int64_t columns_ = 0;
  std::vector<std::int32_t> cells_;  // row after row, 0 for none
  int filed_ = 0;
};

}  // namespace varn
