#include "terrain/LocateGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

struct Centroid {
  double x = 0;
  double y = 0;
};

// Nothing for a void triangle, one whose corners are not in the table, or
// one whose coordinates are not numbers.
std::optional<Centroid> CentroidOf(const TriangleRecord& t, const Table<PointRecord>& points) {
  if (IsVoidTriangle(t)) return std::nullopt;
  Centroid sum;
  for (const std::int32_t v : t.vertex) {
    if (v < 1 || v > points.Capacity()) return std::nullopt;
    const PointRecord& p = points.Slot(v);
    sum.x += p.x;
    sum.y += p.y;
  }
  if (!std::isfinite(sum.x) || !std::isfinite(sum.y)) return std::nullopt;
  return Centroid{sum.x / 3, sum.y / 3};
}

}  // namespace

LocateGrid::LocateGrid(std::span<const TriangleRecord> triangles, const Table<PointRecord>& points)
    : filed_(static_cast<int>(triangles.size())) {
  std::vector<Centroid> centroids(triangles.size());
  std::vector<bool> present(triangles.size());
  double lowX = std::numeric_limits<double>::infinity();
  double lowY = lowX;
  double highX = -lowX;
  double highY = -lowX;
  std::size_t count = 0;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const std::optional<Centroid> c = CentroidOf(triangles[i], points);
    if (!c) continue;
    centroids[i] = *c;
    present[i] = true;
    ++count;
    lowX = std::min(lowX, c->x);
    lowY = std::min(lowY, c->y);
    highX = std::max(highX, c->x);
    highY = std::max(highY, c->y);
  }
  if (count == 0) return;
  const double wantedCells = static_cast<double>(count) / kTrianglesPerCell;
  const double extentX = highX - lowX;
  const double extentY = highY - lowY;
  // Coordinates so far apart that their distance is no number have no grid.
  if (!std::isfinite(extentX) || !std::isfinite(extentY)) return;
  // Square cells sharing out the area; a long narrow TIN, which has little
  // area to share out, gets no more cells along its length than wanted.
  double size = std::max(std::sqrt(extentX * extentY / wantedCells),
                         std::max(extentX, extentY) / wantedCells);
  if (!(size > 0 && std::isfinite(size))) size = 1;
  originX_ = lowX;
  originY_ = lowY;
  cellSize_ = size;
  rows_ = static_cast<std::int64_t>(extentX / size) + 1;
  columns_ = static_cast<std::int64_t>(extentY / size) + 1;
  cells_.assign(static_cast<std::size_t>(rows_ * columns_), 0);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    if (!present[i]) continue;
    const Cell cell = CellOf(centroids[i].x, centroids[i].y);
    cells_[static_cast<std::size_t>(cell.row * columns_ + cell.column)] =
        static_cast<std::int32_t>(i + 1);
  }
  std::int32_t last = 0;
  for (std::int32_t& t : cells_) t = t != 0 ? (last = t) : last;
  last = 0;
  for (auto t = cells_.rbegin(); t != cells_.rend(); ++t) *t = *t != 0 ? (last = *t) : last;
}

LocateGrid::Cell LocateGrid::CellOf(double x, double y) const {
  // Compared as real numbers, so a point far outside cannot overflow.
  const auto clamp = [&](double offset, std::int64_t cells) {
    const double at = std::floor(offset / cellSize_);
    if (!(at >= 0)) return std::int64_t{0};
    if (at >= static_cast<double>(cells - 1)) return cells - 1;
    return static_cast<std::int64_t>(at);
  };
  return {clamp(x - originX_, rows_), clamp(y - originY_, columns_)};
}

std::int32_t LocateGrid::TriangleNear(double x, double y) const {
  if (cells_.empty()) return 0;
  const Cell cell = CellOf(x, y);
  return cells_[static_cast<std::size_t>(cell.row * columns_ + cell.column)];
}

bool LocateGrid::Neighbouring(double x1, double y1, double x2, double y2) const {
  const Cell a = CellOf(x1, y1);
  const Cell b = CellOf(x2, y2);
  return std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1;
}

}  // namespace varn
