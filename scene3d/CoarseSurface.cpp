/*
 * Simplifies a triangle list by clustering vertices on a plan grid. Every corner moves to the mean
 * of all corners in its cell, and triangles that collapse or flip are dropped. The cell size grows
 * by a quarter until the result fits the budget.
 */
#include "scene3d/CoarseSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varn {
namespace {

struct PlanGrid {
  double minX = 0, minY = 0, cell = 1;
  std::size_t rows = 1, columns = 1;

  PlanGrid(double minX, double minY, double maxX, double maxY, double cell)
      : minX(minX),
        minY(minY),
        cell(cell),
        rows(static_cast<std::size_t>((maxX - minX) / cell) + 1),
        columns(static_cast<std::size_t>((maxY - minY) / cell) + 1) {}

  std::size_t CellOf(double x, double y) const {
    const auto index = [this](double offset, std::size_t count) {
      // A coordinate at the far edge is clamped into the last cell.
      return std::min(count - 1, static_cast<std::size_t>(offset / cell));
    };
    return index(x - minX, rows) * columns + index(y - minY, columns);
  }
};

// Twice the signed plan area; its sign is the turning sense of the corners.
double TwiceArea(const UxyzRecord& t) {
  return (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
}

std::vector<UxyzRecord> Cluster(const std::vector<UxyzRecord>& faces, const PlanGrid& grid) {
  struct Sum {
    double x = 0, y = 0, z = 0;
    int count = 0;
  };
  std::vector<Sum> sums(grid.rows * grid.columns);
  std::vector<std::array<std::size_t, 3>> cells(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const UxyzRecord& t = faces[i];
    for (std::size_t k = 0; k < 3; ++k) {
      const std::size_t c = grid.CellOf(t.x[k], t.y[k]);
      cells[i][k] = c;
      // A corner shared by several faces is summed once per face, so the mean weights it by how
      // many faces use it.
      sums[c].x += t.x[k];
      sums[c].y += t.y[k];
      sums[c].z += t.z[k];
      ++sums[c].count;
    }
  }
  std::vector<UxyzRecord> coarse;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto& c = cells[i];
    // Two corners in one cell collapse the triangle to a line or a point.
    if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
    UxyzRecord merged;
    merged.number = 1;
    for (std::size_t k = 0; k < 3; ++k) {
      const Sum& s = sums[c[k]];
      merged.x[k] = s.x / s.count;
      merged.y[k] = s.y / s.count;
      merged.z[k] = s.z / s.count;
    }
    const double before = TwiceArea(faces[i]), after = TwiceArea(merged);
    if (after == 0 || (after < 0) != (before < 0)) continue;  // folded over
    coarse.push_back(merged);
  }
  return coarse;
}

}  // namespace

std::vector<UxyzRecord> CoarseSurface(const std::vector<UxyzRecord>& faces, std::size_t budget) {
  // When faces.size() is above a non-zero budget the list is not empty, so front() below has a
  // face.
  if (faces.size() <= budget || budget == 0) return {};
  double minX = faces.front().x[0], maxX = minX;
  double minY = faces.front().y[0], maxY = minY;
  for (const UxyzRecord& t : faces) {
    for (std::size_t k = 0; k < 3; ++k) {
      minX = std::min(minX, t.x[k]);
      maxX = std::max(maxX, t.x[k]);
      minY = std::min(minY, t.y[k]);
      maxY = std::max(maxY, t.y[k]);
    }
  }
  // Each side is floored at 1e-9 so that a flat extent still gives a positive cell.
  const double area = std::max(maxX - minX, 1e-9) * std::max(maxY - minY, 1e-9);
  // A TIN has about two triangles per vertex: half the budget in cells.
  double cell = std::sqrt(area / (static_cast<double>(budget) / 2));
  // The loop ends: once the cell exceeds the extent the grid is a single cell, every face
  // collapses, and the empty result fits any budget.
  for (;;) {
    std::vector<UxyzRecord> coarse = Cluster(faces, PlanGrid(minX, minY, maxX, maxY, cell));
    if (coarse.size() <= budget) return coarse;
    // Example: an area of 1,000,000 with a budget of 2000 starts at a cell of about 31.6, then
    // 39.5, 49.4 and so on.
    cell *= 1.25;
  }
}

}  // namespace varn
