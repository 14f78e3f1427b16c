/*
 * Builds the benchmark grid project on first use and reuses it after. It lays out points row by
 * row with rolling elevations and writes them as a project file, then writes two triangles per
 * cell, with their neighbours, as the triangle file beside it. OpenedGridProject opens the result
 * the way a command would.
 */
#include "bench/GridProject.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "model/DefaultLayers.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/TriangleRecord.h"

namespace varn::bench {
namespace {

namespace fs = std::filesystem;

// Point numbers are 1-based and row-major: with 1000 columns, row 2 column 3 is 2003.
int NumberAt(GridSize size, int row, int column) {
  return row * size.columns + column + 1;
}
// A row has columns-1 cells, and each cell has a lower triangle (half 0) and then an upper one.
// With 1000 columns, row 1 column 0 gives 2*999+1 = 1999.
int TriangleAt(GridSize size, int row, int column, int half) {
  return 2 * (row * (size.columns - 1) + column) + half + 1;
}

}  // namespace

// A gently rolling grid of points, triangulated cell by cell. Y (easting)
// grows with the column, X (northing) with the row; each cell gives a lower
// and an upper triangle, both clockwise in plan.
fs::path GridProject(GridSize size) {
  const fs::path dir = fs::temp_directory_path() / "varn_bench_open";
  const bool usual = size.rows == kGridRows && size.columns == kGridColumns;
  const fs::path path =
      dir / (usual ? std::string("buyuk.kpd5")
                   : "buyuk_" + std::to_string(size.rows) + "x" + std::to_string(size.columns) +
                         ".kpd5");
  // Only the project file's existence decides reuse; the contents and the triangle file are not
  // checked.
  if (fs::exists(path)) return path;
  fs::create_directories(dir);

  std::ostringstream quiet;
  ScriptPort port({}, quiet);
  Project project;
  std::vector<PointRecord> points;
  points.reserve(static_cast<std::size_t>(size.rows) * static_cast<std::size_t>(size.columns));
  for (int r = 0; r < size.rows; ++r) {
    for (int c = 0; c < size.columns; ++c) {
      const int n = NumberAt(size, r, c);
      PointRecord p;
      p.id = n;
      p.layer = 1;
      p.number = n;
      p.x = kGridNorth + kGridSpacing * r;
      p.y = kGridEast + kGridSpacing * c;
      // Elevations stay between 85 and 115.
      p.z = 100.0 + 10.0 * std::sin(r * 0.01) + 5.0 * std::cos(c * 0.013);
      points.push_back(p);
    }
  }
  project.PointTable.Assign(std::move(points));
  project.LayerTable.Assign(DefaultLayers());
  WriteProjectFile(path, project, {}, port);

  Bytes ucg;
  for (int r = 0; r + 1 < size.rows; ++r) {
    for (int c = 0; c + 1 < size.columns; ++c) {
      const int a = NumberAt(size, r, c), b = NumberAt(size, r, c + 1);
      const int d = NumberAt(size, r + 1, c), e = NumberAt(size, r + 1, c + 1);
      // Lower triangle a-d-b (clockwise: up, then down-right), upper d-e-b.
      const int lower = TriangleAt(size, r, c, 0), upper = TriangleAt(size, r, c, 1);
      // Neighbours across each cell's edges, with -1 at the TIN boundary. The lower triangle meets
      // the left cell's upper and the lower row's upper; the upper meets the next row's lower and
      // the right cell's lower.
      const int below = r > 0 ? TriangleAt(size, r - 1, c, 1) : -1;
      const int left = c > 0 ? TriangleAt(size, r, c - 1, 1) : -1;
      const int above = r + 2 < size.rows ? TriangleAt(size, r + 1, c, 0) : -1;
      const int right = c + 2 < size.columns ? TriangleAt(size, r, c + 1, 0) : -1;
      AppendRecord(TriangleRecord{lower, {a, d, b}, {left, upper, below}}, ucg);
      AppendRecord(TriangleRecord{upper, {d, e, b}, {above, right, lower}}, ucg);
    }
  }
  WriteFileAtomically(fs::path(path).replace_extension(".ucg"), ucg);
  return path;
}

OpenedGridProject::OpenedGridProject(GridSize size)
    : opened_(OpenProject(session_, GridProject(size))) {}

}  // namespace varn::bench
