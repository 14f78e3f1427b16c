#include "terrain/InsertPoint.h"

#include <algorithm>
#include <array>

#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleBounds.h"
#include "terrain/TriangleGeometry.h"

namespace varn {
namespace {

// A point can be a hair outside a triangle and still be located in it; near
// a vertex it can be outside two. Two moves reach the triangle that really
// holds it; needing more means the neighbours do not fit together.
constexpr int kMaxMoves = 3;

// The last edge (1..3) that has the point strictly on its outer side, by the
// raw cross product, or 0 when the point is inside or on every edge.
int EdgeWithPointOutside(const TinStore& tin, const Project& project, int number, double x,
                         double y) {
  const TriangleRecord& t = tin.Triangle(number);
  int outside = 0;
  for (int k = 0; k < 3; ++k) {
    const PointRecord& a = project.PointTable.Slot(t.vertex[k]);
    const PointRecord& b = project.PointTable.Slot(t.vertex[(k + 1) % 3]);
    const double c = (x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x);
    if (c > 0) outside = k + 1;
  }
  return outside;
}

// Makes the neighbour's field that points at `from` point at `to`, and
// writes the neighbour; nothing on the outer boundary.
void Repoint(TinStore& tin, std::int32_t neighbour, std::int32_t from, std::int32_t to) {
  if (neighbour == TriangleRecord::kOutside) return;
  tin.ReadTriangle(neighbour);
  auto& fields = tin.CurrentTriangle.neighbour;
  const auto field = std::ranges::find(fields, from);
  if (field != fields.end()) *field = to;
  tin.WriteTriangle(neighbour);
}

// A point on a corner of the triangle (the corner itself, or another point
// at the same place) would split it into triangles without area.
bool OnCorner(const Project& project, const TriangleRecord& t, const PointRecord& p) {
  return std::ranges::any_of(t.vertex, [&](std::int32_t v) {
    const PointRecord& corner = project.PointTable.Slot(v);
    return corner.x == p.x && corner.y == p.y;
  });
}

}  // namespace

std::optional<int> InsertionTriangle(TinStore& tin, const Project& project, double x, double y) {
  const std::optional<TriangleRecord> found = LocateTriangle(tin, project, x, y);
  if (!found || found->Cancelled()) return std::nullopt;
  int number = found->number;
  for (int move = 0; move < kMaxMoves; ++move) {
    const int edge = EdgeWithPointOutside(tin, project, number, x, y);
    if (edge == 0) return number;
    const std::int32_t across = tin.Triangle(number).neighbour[edge - 1];
    if (across < 1 || across > tin.TriangleCount() || tin.Triangle(across).Cancelled()) {
      return std::nullopt;
    }
    number = across;
  }
  return std::nullopt;
}

int InsertPointIntoTin(TinStore& tin, int pointIndex, const Project& project) {
  const PointRecord& p = project.PointTable.Slot(pointIndex);
  const std::optional<int> found = InsertionTriangle(tin, project, p.x, p.y);
  if (!found) return 0;
  const std::int32_t t = *found;
  const TriangleRecord split = tin.Triangle(t);
  if (OnCorner(project, split, p)) return 0;
  const auto [a, b, c] = split.vertex;
  const auto [nab, nbc, nca] = split.neighbour;
  const std::int32_t first = tin.TriangleCount() + 1;
  const std::int32_t second = first + 1;

  Repoint(tin, nbc, t, first);
  Repoint(tin, nca, t, second);
  tin.CurrentTriangle = {t, {a, b, pointIndex}, {nab, first, second}};
  tin.WriteTriangle(t);
  tin.AppendTriangle({first, {b, c, pointIndex}, {nbc, second, t}});
  tin.AppendTriangle({second, {c, a, pointIndex}, {nca, t, first}});
  tin.ResizeElevationBounds();
  for (const int number : {t, first, second}) RecomputeTriangleBounds(tin, project, number);
  return t;
}

}  // namespace varn
