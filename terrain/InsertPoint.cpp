#include "terrain/InsertPoint.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/Project.h"
#include "terrain/ExactPredicates.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleGeometry.h"

namespace varn {
namespace {

// A point can be a hair outside a triangle and still be located in it; near
// a vertex it can be outside two. Two moves reach the triangle that really
// holds it; needing more means the neighbours do not fit together.
constexpr int kMaxMoves = 3;

// The last edge (1..3) that has the point strictly on its outer side, or 0
// when the point is inside or on every edge. Decided exactly, so that no
// split ever makes a triangle that runs the wrong way.
int EdgeWithPointOutside(const TinStore& tin, const Project& project, int number, double x,
                         double y) {
  const TriangleRecord& t = tin.Triangle(number);
  const PointRecord p{.x = x, .y = y};
  int outside = 0;
  for (int k = 0; k < 3; ++k) {
    const PointRecord& a = project.PointTable.Slot(t.vertex[k]);
    const PointRecord& b = project.PointTable.Slot(t.vertex[(k + 1) % 3]);
    if (TurnOf(a, b, p) == Turn::CounterClockwise) outside = k + 1;
  }
  return outside;
}

// The edge (0..2) the point lies exactly on, if any.
std::optional<std::size_t> EdgeUnderPoint(const Project& project, const TriangleRecord& t,
                                          const PointRecord& p) {
  for (std::size_t k = 0; k < 3; ++k) {
    const PointRecord& a = project.PointTable.Slot(t.vertex[k]);
    const PointRecord& b = project.PointTable.Slot(t.vertex[(k + 1) % 3]);
    if (TurnOf(a, b, p) == Turn::Straight) return k;
  }
  return std::nullopt;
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

// A point exactly on edge a-b of t = (a, b, c): t becomes (a, p, c) and
// (p, b, c) is appended; the neighbour u = (b, a, d) across the edge, if
// any, becomes (b, p, d) and (p, a, d) is appended. Both halves of each
// keep its state.
void SplitEdge(TinStore& tin, std::int32_t t, std::size_t k, int pointIndex) {
  const TriangleRecord old = tin.Triangle(t);
  const std::int32_t a = old.vertex[k];
  const std::int32_t b = old.vertex[(k + 1) % 3];
  const std::int32_t c = old.vertex[(k + 2) % 3];
  const std::int32_t nbc = old.neighbour[(k + 1) % 3];
  const std::int32_t nca = old.neighbour[(k + 2) % 3];
  const std::int32_t u = old.neighbour[k];
  const std::int32_t p = pointIndex;
  const std::int32_t tNew = tin.TriangleCount() + 1;
  const auto signOf = [](const TriangleRecord& r, std::int32_t n) {
    return r.Cancelled() ? -n : n;
  };

  if (u == TriangleRecord::kOutside) {
    Repoint(tin, nbc, t, tNew);
    tin.CurrentTriangle = {signOf(old, t), {a, p, c}, {TriangleRecord::kOutside, tNew, nca}};
    tin.WriteTriangle(t);
    tin.AppendTriangle({signOf(old, tNew), {p, b, c}, {TriangleRecord::kOutside, nbc, t}});
  } else {
    const TriangleRecord other = tin.Triangle(u);
    const auto j =
        static_cast<std::size_t>(std::ranges::find(other.vertex, b) - other.vertex.begin());
    const std::int32_t d = other.vertex[(j + 2) % 3];
    const std::int32_t nad = other.neighbour[(j + 1) % 3];
    const std::int32_t ndb = other.neighbour[(j + 2) % 3];
    const std::int32_t uNew = tNew + 1;
    Repoint(tin, nbc, t, tNew);
    Repoint(tin, nad, u, uNew);
    tin.CurrentTriangle = {signOf(old, t), {a, p, c}, {uNew, tNew, nca}};
    tin.WriteTriangle(t);
    tin.CurrentTriangle = {signOf(other, u), {b, p, d}, {tNew, uNew, ndb}};
    tin.WriteTriangle(u);
    tin.AppendTriangle({signOf(old, tNew), {p, b, c}, {u, nbc, t}});
    tin.AppendTriangle({signOf(other, uNew), {p, a, d}, {t, nad, u}});
  }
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
  if (const std::optional<std::size_t> edge = EdgeUnderPoint(project, split, p)) {
    const std::int32_t across = split.neighbour[*edge];
    // The neighbour must fit back, or the split would leave the TIN unsound.
    if (across != TriangleRecord::kOutside &&
        (across < 1 || across > tin.TriangleCount() ||
         std::ranges::find(tin.Triangle(across).neighbour, t) ==
             tin.Triangle(across).neighbour.end())) {
      return 0;
    }
    SplitEdge(tin, t, *edge, pointIndex);
    return t;
  }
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
  return t;
}

}  // namespace varn
