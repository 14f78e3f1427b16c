/*
 * Builds a ladder of grids over the finite points' extent and files each triangle and point into
 * one flat array of cells by counting sort. A question scans the cell runs a box can reach in
 * every grid, plus the loose items. The Note methods move the stamp on after each table write and
 * mark the written item loose. Follows turns false once the stamp disagrees or too many items are
 * loose.
 */
#include "terrain/PlanIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varn {
namespace {

// A grid of more cells than this is not made: the TIN's coordinates are so
// far apart that a look at everything serves as well.
constexpr double kMostCells = 1 << 30;

}  // namespace

PlanIndex::PlanIndex(std::span<const TriangleRecord> triangles, std::span<const PointRecord> points,
                     Stamp stamp)
    : follows_(true), stamp_(stamp) {
  double lowX = std::numeric_limits<double>::infinity();
  double lowY = lowX;
  double highX = -lowX;
  double highY = -lowX;
  std::size_t finite = 0;
  for (const PointRecord& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    ++finite;
    lowX = std::min(lowX, p.x);
    lowY = std::min(lowY, p.y);
    highX = std::max(highX, p.x);
    highY = std::max(highY, p.y);
  }
  const double extentX = highX - lowX;
  const double extentY = highY - lowY;
  // With no finite point, or an extent that overflows, no grid is made, so every question answers
  // false.
  if (finite == 0 || !std::isfinite(extentX) || !std::isfinite(extentY)) return;
  // Example: 8000 triangles and 400 finite points over 1000 by 10 want max(1, 1000, 100) = 1000
  // cells. The size is then max(sqrt(10000 / 1000), 1000 / 1000), about 3.16, giving 317 rows
  // along X and 4 columns along Y.
  const double wanted = std::max(
      {1.0, static_cast<double>(triangles.size()) / kTrianglesPerCell, finite / 4.0});
  // Square cells sharing out the area; a long narrow TIN gets no more cells
  // along its length than wanted.
  double size = std::max(std::sqrt(extentX * extentY / wanted), std::max(extentX, extentY) / wanted);
  // Coincident points give an extent and a size of 0; a size of 1 then yields a single grid of one
  // cell.
  if (!(size > 0 && std::isfinite(size))) size = 1;
  originX_ = lowX;
  originY_ = lowY;
  // Cells are summed as a double so the ladder's total cannot overflow before it meets kMostCells;
  // each grid's firstCell is its offset into the flat cell array.
  double cells = 0;
  while (true) {
    Grid grid;
    grid.cellSize = size;
    grid.rows = static_cast<std::int64_t>(extentX / size) + 1;
    grid.columns = static_cast<std::int64_t>(extentY / size) + 1;
    grid.firstCell = static_cast<std::uint32_t>(cells);
    cells += static_cast<double>(grid.rows) * static_cast<double>(grid.columns);
    if (cells > kMostCells) {
      grids_.clear();
      return;
    }
    grids_.push_back(grid);
    // Doubling ends at the first grid of one cell, which takes any box.
    if (grid.rows == 1 && grid.columns == 1) break;
    size *= 2;
  }
  cells_ = static_cast<std::uint32_t>(cells);

  std::vector<std::int64_t> cellOf(triangles.size(), -1);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    Box box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    bool placed = true;
    for (const std::int32_t v : triangles[i].vertex) {
      // Vertex numbers are 1-based into the point span; one outside it, or one with a non-finite
      // coordinate, leaves the triangle loose.
      const PointRecord* p =
          v >= 1 && static_cast<std::size_t>(v) <= points.size() ? &points[static_cast<std::size_t>(v) - 1] : nullptr;
      if (p == nullptr || !std::isfinite(p->x) || !std::isfinite(p->y)) {
        placed = false;
        break;
      }
      box.lowX = std::min(box.lowX, p->x);
      box.lowY = std::min(box.lowY, p->y);
      box.highX = std::max(box.highX, p->x);
      box.highY = std::max(box.highY, p->y);
    }
    if (placed) cellOf[i] = CellOf(box);
  }
  triangles_.count = static_cast<int>(triangles.size());
  File(triangles_, cellOf);

  cellOf.assign(points.size(), -1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointRecord& p = points[i];
    cellOf[i] = CellOf({p.x, p.y, p.x, p.y});
  }
  points_.count = static_cast<int>(points.size());
  File(points_, cellOf);
}

std::int64_t PlanIndex::Along(double offset, double size, std::int64_t cells) const {
  // Compared as real numbers, so that an offset far outside cannot overflow.
  const double at = std::floor(offset / size);
  // A negative offset or a NaN clamps to cell 0, and an offset past the end clamps to the last
  // cell.
  if (!(at >= 0)) return 0;
  if (at >= static_cast<double>(cells - 1)) return cells - 1;
  return static_cast<std::int64_t>(at);
}

std::int64_t PlanIndex::CellOf(const Box& box) const {
  // Besides the infinities, a NaN fails every one of these comparisons.
  const double limit = std::numeric_limits<double>::max();
  if (!(std::abs(box.lowX) <= limit && std::abs(box.lowY) <= limit &&
        std::abs(box.highX) <= limit && std::abs(box.highY) <= limit)) {
    return -1;
  }
  // The box's larger side picks the finest grid whose cells are at least that large, so the item
  // reaches at most one cell beyond its low corner's cell on each axis.
  const double extent = std::max(box.highX - box.lowX, box.highY - box.lowY);
  for (const Grid& grid : grids_) {
    // The coarsest grid spans the whole extent in one cell and takes any box.
    if (!(extent <= grid.cellSize) && &grid != &grids_.back()) continue;
    const std::int64_t row = Along(box.lowX - originX_, grid.cellSize, grid.rows);
    const std::int64_t column = Along(box.lowY - originY_, grid.cellSize, grid.columns);
    // Cells are laid out row by row, so the columns of a row are consecutive in the flat array.
    return grid.firstCell + row * grid.columns + column;
  }
  return -1;
}

void PlanIndex::File(Filing& filing, const std::vector<std::int64_t>& cells) const {
  // starts has one entry per cell plus one. Counts go into starts[c + 1], and a running sum turns
  // them into each cell's first member.
  filing.starts.assign(static_cast<std::size_t>(cells_) + 1, 0);
  filing.loose.clear();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] < 0) {
      // Items are stored 1-based, and because i ascends, the loose list and each cell's members
      // come out ascending.
      filing.loose.push_back(static_cast<std::int32_t>(i + 1));
    } else {
      ++filing.starts[static_cast<std::size_t>(cells[i]) + 1];
    }
  }
  for (std::size_t c = 1; c < filing.starts.size(); ++c) filing.starts[c] += filing.starts[c - 1];
  filing.members.resize(filing.starts.back());
  std::vector<std::uint32_t> next(filing.starts.begin(), filing.starts.end() - 1);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] < 0) continue;
    filing.members[next[static_cast<std::size_t>(cells[i])]++] = static_cast<std::int32_t>(i + 1);
  }
}

bool PlanIndex::Candidates(const Filing& filing, const WorldBox& box,
                           std::vector<std::int32_t>& out) const {
  if (!follows_ || grids_.empty()) return false;
  out.clear();
  struct Run {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
  };
  std::vector<Run> runs;
  std::size_t total = 0;
  if (!box.Empty()) {
    for (const Grid& grid : grids_) {
      // A box filed under a cell reaches at most one cell size beyond its
      // low corner; one cell more covers rounding.
      const double size = grid.cellSize;
      const std::int64_t firstRow =
          std::max<std::int64_t>(0, Along(box.xMin - originX_ - size, size, grid.rows) - 1);
      const std::int64_t lastRow = Along(box.xMax - originX_, size, grid.rows);
      const std::int64_t firstColumn =
          std::max<std::int64_t>(0, Along(box.yMin - originY_ - size, size, grid.columns) - 1);
      const std::int64_t lastColumn = Along(box.yMax - originY_, size, grid.columns);
      // A row's cells from firstColumn to lastColumn form one contiguous range of members, taken
      // as a single run.
      for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        const std::int64_t rowStart = grid.firstCell + row * grid.columns;
        const Run run{filing.starts[static_cast<std::size_t>(rowStart + firstColumn)],
                      filing.starts[static_cast<std::size_t>(rowStart + lastColumn + 1)]};
        if (run.from == run.to) continue;
        total += run.to - run.from;
        runs.push_back(run);
      }
    }
  }
  // Too many candidates means the box covers much of the plan, so the caller looks at everything
  // instead.
  if (total > std::max<std::size_t>(kMostLoose, static_cast<std::size_t>(filing.count) / 4)) {
    return false;
  }
  out.reserve(total + filing.loose.size());
  for (const Run& run : runs) {
    for (std::uint32_t m = run.from; m < run.to; ++m) {
      // Items numbered above the current count, as after the table shrank, are left out.
      if (filing.members[m] <= filing.count) out.push_back(filing.members[m]);
    }
  }
  for (const std::int32_t item : filing.loose) {
    if (item <= filing.count) out.push_back(item);
  }
  std::ranges::sort(out);
  // A loose item may still be filed in a cell as well; sorting and removing duplicates gives each
  // item once, ascending.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return true;
}

bool PlanIndex::TrianglesMeeting(const WorldBox& box, std::vector<std::int32_t>& out) const {
  return Candidates(triangles_, box, out);
}

bool PlanIndex::PointsWithin(const WorldBox& box, std::vector<std::int32_t>& out) const {
  return Candidates(points_, box, out);
}

void PlanIndex::Loosen(Filing& filing, std::int32_t item) {
  const auto at = std::ranges::lower_bound(filing.loose, item);
  // An item already loose is not inserted again, so the list stays sorted and without duplicates.
  if (at != filing.loose.end() && *at == item) return;
  filing.loose.insert(at, item);
  // Every question looks at the loose items; past this many a fresh filing
  // is cheaper.
  if (filing.loose.size() > kMostLoose) follows_ = false;
}

void PlanIndex::NoteTriangle(std::int32_t number, int triangleCount, const Stamp& before,
                             const Stamp& after) {
  // A filing that is already behind ignores the write; its stamp stays old, so Follows(after) is
  // false.
  if (!Follows(before)) return;
  // The new count lets a triangle appended past the old count through the count filter, as a loose
  // item.
  triangles_.count = triangleCount;
  Loosen(triangles_, number);
  stamp_ = after;
}

void PlanIndex::NotePoint(int slot, const Stamp& before, const Stamp& after) {
  if (!Follows(before)) return;
  points_.count = after.pointCount;
  Loosen(points_, slot);
  stamp_ = after;
}

void PlanIndex::NoteNothingMoved(const Stamp& before, const Stamp& after) {
  if (Follows(before)) stamp_ = after;
}

}  // namespace varn
