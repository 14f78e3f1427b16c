// The refinement keeps, for every face, the cell that fits it worst, and a
// heap of faces by that error. Inserting a point changes only the faces of
// its new star; those get fresh stamps and are assessed again, and a heap
// entry whose stamp no longer matches its face is passed over. CGAL reuses
// the memory of faces it deletes, so the faces about to change lose their
// stamp before the insertion.

#include "triangulation/GridTriangulation.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_data_structure_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string_view>
#include <utility>

#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// The cell of a face that lies farthest from it; valid while the face keeps
// `stamp` (0: none).
struct Candidate {
  std::uint64_t stamp = 0;
  std::size_t cell = 0;
  double error = 0;
};

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, Kernel>;
using FaceBase = CGAL::Triangulation_face_base_with_info_2<Candidate, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
using Face = Delaunay::Face_handle;
using Vertex = Delaunay::Vertex_handle;
using Point = Kernel::Point_2;

constexpr std::string_view kRefining = "Yükseklik modeli üçgenleniyor";
constexpr int kInsertionsPerReport = 512;
// Cells on a face's edge belong to it despite rounding.
constexpr double kOnEdge = 1e-9;

[[noreturn]] void RefuseFlat() {
  throw TriangulationError(
      "Yükseklik modelinin kotu olan hücreleri bir alan kaplamıyor; üçgen oluşturulamaz.");
}

Point CellPoint(const ElevationGrid& grid, std::size_t cell) {
  const auto columns = static_cast<std::size_t>(grid.columns);
  return {static_cast<double>(cell % columns), static_cast<double>(cell / columns)};
}

GridSurface Collect(const ElevationGrid& grid, const Delaunay& delaunay) {
  if (delaunay.dimension() < 2) RefuseFlat();
  GridSurface surface;
  surface.cells.reserve(delaunay.number_of_vertices());
  for (const Vertex v : delaunay.finite_vertex_handles()) surface.cells.push_back(v->info());
  std::ranges::sort(surface.cells);
  const auto position = [&](const Vertex& v) {
    return static_cast<std::int32_t>(std::ranges::lower_bound(surface.cells, v->info()) -
                                     surface.cells.begin());
  };
  surface.faces.reserve(delaunay.number_of_faces());
  for (const Face f : delaunay.finite_face_handles()) {
    NetworkFace face;
    double column = 0;
    double row = 0;
    for (int k = 0; k < 3; ++k) {
      face.corner[static_cast<std::size_t>(k)] = position(f->vertex(k));
      column += f->vertex(k)->point().x();
      row += f->vertex(k)->point().y();
    }
    face.cancelled = !grid.Has(static_cast<std::int32_t>(std::lround(column / 3)),
                               static_cast<std::int32_t>(std::lround(row / 3)));
    surface.faces.push_back(face);
  }
  return surface;
}

// The first and last cell with an elevation of every row: every cell with
// an elevation lies between them, so their convex hull holds them all.
std::vector<std::pair<std::int64_t, std::int64_t>> RowEnds(const ElevationGrid& grid) {
  std::vector<std::pair<std::int64_t, std::int64_t>> ends;
  for (std::int32_t r = 0; r < grid.rows; ++r) {
    std::int32_t first = 0;
    while (first < grid.columns && !grid.Has(first, r)) ++first;
    if (first == grid.columns) continue;
    std::int32_t last = grid.columns - 1;
    while (!grid.Has(last, r)) --last;
    ends.emplace_back(first, r);
    if (last != first) ends.emplace_back(last, r);
  }
  return ends;
}

// Andrew's monotone chain; exact on whole numbers. Collinear points are
// left out.
std::vector<std::pair<std::int64_t, std::int64_t>> ConvexHull(
    std::vector<std::pair<std::int64_t, std::int64_t>> points) {
  std::ranges::sort(points);
  if (points.size() < 3) return points;
  const auto cross = [](const auto& o, const auto& a, const auto& b) {
    return (a.first - o.first) * (b.second - o.second) -
           (a.second - o.second) * (b.first - o.first);
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> hull(2 * points.size());
  std::size_t k = 0;
  for (const auto& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  const std::size_t lower = k + 1;
  for (auto p = points.rbegin() + 1; p != points.rend(); ++p) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], *p) <= 0) --k;
    hull[k++] = *p;
  }
  hull.resize(k - 1);
  return hull;
}

class Refinement {
 public:
  Refinement(const ElevationGrid& grid, double maxError)
      : grid_(grid), maxError_(maxError), isVertex_(grid.z.size(), false) {}

  void Start() {
    for (const auto& [column, row] : ConvexHull(RowEnds(grid_))) {
      const std::size_t cell =
          grid_.Index(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row));
      delaunay_.insert(CellPoint(grid_, cell))->info() = cell;
      isVertex_[cell] = true;
    }
    if (delaunay_.dimension() < 2) RefuseFlat();
    for (const Face f : delaunay_.finite_face_handles()) Assess(f);
  }

  void Run(Feedback* progress) {
    const double first = heap_.empty() ? 0 : heap_.top().error;
    int inserted = 0;
    int shown = 0;
    while (!heap_.empty()) {
      const Entry top = heap_.top();
      heap_.pop();
      if (top.face->info().stamp != top.stamp) continue;
      Insert(top.face->info().cell, top.face);
      if (progress && ++inserted % kInsertionsPerReport == 0 && !heap_.empty()) {
        // A new face may fit worse than the old worst; the gauge never goes back.
        shown = std::max(shown, Percent(first, heap_.top().error));
        progress->ShowProgress(kRefining, shown);
      }
    }
  }

  const Delaunay& Triangulation() const { return delaunay_; }

 private:
  struct Entry {
    double error;
    std::uint64_t stamp;
    Face face;
    bool operator<(const Entry& other) const { return error < other.error; }
  };

  // How far the worst error has come down from the first towards the
  // limit, on a logarithmic scale.
  int Percent(double first, double now) const {
    if (!(first > maxError_) || !(now > maxError_)) return 100;
    const double done = std::log(first / now) / std::log(first / maxError_);
    return static_cast<int>(std::clamp(done, 0.0, 1.0) * 100);
  }

  void Insert(std::size_t cell, Face hint) {
    const Point p = CellPoint(grid_, cell);
    changing_.clear();
    delaunay_.get_conflicts(p, std::back_inserter(changing_), hint);
    for (const Face f : changing_) f->info().stamp = 0;
    const Vertex v = delaunay_.insert(p, hint);
    v->info() = cell;
    isVertex_[cell] = true;
    Delaunay::Face_circulator f = delaunay_.incident_faces(v);
    const Delaunay::Face_circulator done = f;
    do {
      if (!delaunay_.is_infinite(f)) Assess(f);
    } while (++f != done);
  }

  // Finds the cell of the face farthest from its plane and queues the face
  // when that is beyond the limit.
  void Assess(Face f) {
    Candidate& candidate = f->info();
    candidate = {++lastStamp_, 0, 0};
    std::array<double, 3> c{};
    std::array<double, 3> r{};
    std::array<double, 3> z{};
    for (std::size_t k = 0; k < 3; ++k) {
      const Vertex v = f->vertex(static_cast<int>(k));
      c[k] = v->point().x();
      r[k] = v->point().y();
      z[k] = grid_.z[v->info()];
    }
    // The plane through the corners: z = z0 - (nc (column - c0) + nr (row - r0)) / nz.
    const double uc = c[1] - c[0], ur = r[1] - r[0], uz = z[1] - z[0];
    const double vc = c[2] - c[0], vr = r[2] - r[0], vz = z[2] - z[0];
    const double nc = ur * vz - uz * vr;
    const double nr = uz * vc - uc * vz;
    const double nz = uc * vr - ur * vc;
    const auto [lowRow, highRow] = std::minmax({r[0], r[1], r[2]});
    for (auto row = static_cast<std::int32_t>(std::ceil(lowRow));
         row <= static_cast<std::int32_t>(std::floor(highRow)); ++row) {
      double left = HUGE_VAL;
      double right = -HUGE_VAL;
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t n = (k + 1) % 3;
        if (r[k] == r[n]) {
          if (r[k] != row) continue;
          left = std::min({left, c[k], c[n]});
          right = std::max({right, c[k], c[n]});
        } else if (std::min(r[k], r[n]) <= row && row <= std::max(r[k], r[n])) {
          const double at = c[k] + (row - r[k]) * (c[n] - c[k]) / (r[n] - r[k]);
          left = std::min(left, at);
          right = std::max(right, at);
        }
      }
      const auto last = static_cast<std::int32_t>(std::floor(right + kOnEdge));
      for (auto column = static_cast<std::int32_t>(std::ceil(left - kOnEdge)); column <= last;
           ++column) {
        if (!grid_.Has(column, row)) continue;
        const std::size_t cell = grid_.Index(column, row);
        if (isVertex_[cell]) continue;
        const double plane = z[0] - (nc * (column - c[0]) + nr * (row - r[0])) / nz;
        const double error = std::fabs(grid_.z[cell] - plane);
        if (error > candidate.error) {
          candidate.error = error;
          candidate.cell = cell;
        }
      }
    }
    if (candidate.error > maxError_) heap_.push({candidate.error, candidate.stamp, f});
  }

  const ElevationGrid& grid_;
  const double maxError_;
  std::vector<bool> isVertex_;
  Delaunay delaunay_;
  std::priority_queue<Entry> heap_;
  std::uint64_t lastStamp_ = 0;
  std::vector<Face> changing_;
};

}  // namespace

GridSurface SampleGrid(const ElevationGrid& grid, std::int32_t step) {
  std::vector<std::pair<Point, std::size_t>> points;
  for (std::int32_t r = 0; r < grid.rows; r += step) {
    for (std::int32_t c = 0; c < grid.columns; c += step) {
      if (!grid.Has(c, r)) continue;
      const std::size_t cell = grid.Index(c, r);
      points.emplace_back(CellPoint(grid, cell), cell);
    }
  }
  Delaunay delaunay;
  delaunay.insert(points.begin(), points.end());
  return Collect(grid, delaunay);
}

GridSurface RefineGrid(const ElevationGrid& grid, double maxError, Feedback* progress) {
  Refinement refinement(grid, maxError);
  refinement.Start();
  refinement.Run(progress);
  return Collect(grid, refinement.Triangulation());
}

}  // namespace varn
