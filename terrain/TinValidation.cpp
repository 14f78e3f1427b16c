// The structural rules every TIN command relies on and must keep: point
// location walks across neighbours, so they must point back at each other,
// and it decides sides by the sign of cross products, so every triangle must
// run clockwise with a real area. Contour tracing skips triangles by their
// bounds and spans, so those must enclose the vertices' elevations.

#include <algorithm>
#include <string>

#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

using Problems = std::vector<std::string>;

std::string Where(int i) {
  return "triangle " + std::to_string(i) + ": ";
}

// Twice the signed area in plan, with the easting as the horizontal axis and
// the northing as the vertical one: positive counter-clockwise, negative
// clockwise.
double SignedDoubleArea(const PointRecord& a, const PointRecord& b, const PointRecord& c) {
  return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

bool CheckVertices(int i, const TriangleRecord& t, int lastPoint, Problems& problems) {
  bool valid = true;
  for (std::size_t k = 0; k < 3; ++k) {
    if (t.vertex[k] >= 1 && t.vertex[k] <= lastPoint) continue;
    valid = false;
    problems.push_back(Where(i) + "vertex " + std::to_string(k + 1) + " is point index " +
                       std::to_string(t.vertex[k]) + ", outside 1.." + std::to_string(lastPoint));
  }
  return valid;
}

void CheckNeighbours(int i, const TriangleRecord& t, std::span<const TriangleRecord> all,
                     Problems& problems) {
  const auto count = static_cast<std::int32_t>(all.size());
  for (std::size_t k = 0; k < 3; ++k) {
    const std::int32_t u = t.neighbour[k];
    if (u == TriangleRecord::kOutside) continue;
    // The words are put together only for a problem: a sound TIN of
    // millions of triangles is checked at every open.
    const auto what = [&] {
      return Where(i) + "neighbour " + std::to_string(k + 1) + " is " + std::to_string(u);
    };
    if (u < 1 || u > count) {
      problems.push_back(what() + ", not a triangle");
      continue;
    }
    const auto& back = all[static_cast<std::size_t>(u - 1)].neighbour;
    if (std::ranges::find(back, i) == back.end()) {
      problems.push_back(what() + ", which does not have " + std::to_string(i) + " as a neighbour");
    }
  }
}

void CheckOrientation(int i, const TriangleRecord& t, const Table<PointRecord>& points,
                      Problems& problems) {
  const double area = SignedDoubleArea(points.Slot(t.vertex[0]), points.Slot(t.vertex[1]),
                                       points.Slot(t.vertex[2]));
  if (area > 0) {
    problems.push_back(Where(i) + "vertices run counter-clockwise");
  } else if (!(area < 0)) {
    problems.push_back(Where(i) + "has no area");
  }
}

// Number, neighbours and vertices of triangle i; true when its vertices may
// be looked up.
bool CheckLinks(int i, const TriangleRecord& t, std::span<const TriangleRecord> all, int lastPoint,
                Problems& problems) {
  if (t.number != i && t.number != -i) {
    problems.push_back(Where(i) + "number " + std::to_string(t.number) + " is not its position");
  }
  CheckNeighbours(i, t, all, problems);
  return CheckVertices(i, t, lastPoint, problems);
}

// Whether CheckLinks would find nothing wrong with triangle i, in a few
// comparisons: a sound TIN of millions of triangles is checked at every
// open, and only a damaged one pays for finding out what is wrong.
bool Linked(int i, const TriangleRecord& t, std::span<const TriangleRecord> all, int lastPoint) {
  if (t.number != i && t.number != -i) return false;
  for (const std::int32_t u : t.neighbour) {
    if (u == TriangleRecord::kOutside) continue;
    if (u < 1 || static_cast<std::size_t>(u) > all.size()) return false;
    const auto& back = all[static_cast<std::size_t>(u - 1)].neighbour;
    if (back[0] != i && back[1] != i && back[2] != i) return false;
  }
  for (const std::int32_t v : t.vertex) {
    if (v < 1 || v > lastPoint) return false;
  }
  return true;
}

}  // namespace

// The bounds and the span may be wider than the vertices (a vertex moved
// down keeps them until the next refresh would narrow them); narrower would
// make tracing skip a triangle that a level cuts.
void TinStore::CheckElevations(int i, const TriangleRecord& t, Problems& problems) const {
  ElevationBounds fold;
  for (const std::int32_t v : t.vertex) fold.Fold(project_.PointTable.Slot(v).z);
  if (Slot(i) >= bounds_.size()) {
    problems.push_back(Where(i) + "has no whole-metre bounds");
  } else {
    const ElevationBounds& b = bounds_[Slot(i)];
    if (b.lower > fold.lower || b.upper < fold.upper) {
      problems.push_back(Where(i) + "bounds " + std::to_string(b.lower) + ".." +
                         std::to_string(b.upper) + " do not enclose " + std::to_string(fold.lower) +
                         ".." + std::to_string(fold.upper));
    }
  }
  if (i > spans_.Count()) {
    problems.push_back(Where(i) + "has no elevation span");
    return;
  }
  const ElevationSpan span = spans_.Span(i);
  const ElevationSpan exact = SpanOf(t);
  if (!(exact == ElevationSpan::Empty()) && (span.low > exact.low || span.high < exact.high)) {
    problems.push_back(Where(i) + "elevation span does not enclose its vertices");
  }
}

void TinStore::CheckStructure(int i, Problems& problems) const {
  const int lastPoint = std::min(TinPointCount, project_.PointTable.Capacity());
  const TriangleRecord& t = triangles_.Load(i);
  const std::span<const TriangleRecord> all = triangles_.Records();
  if (!Linked(i, t, all, lastPoint)) CheckLinks(i, t, all, lastPoint, problems);
}

std::vector<std::string> TinStore::StructureProblems() const {
  Problems problems;
  for (int i = 1; i <= triangles_.Count(); ++i) CheckStructure(i, problems);
  return problems;
}

std::vector<std::string> TinStore::Validate() const {
  Problems problems;
  const auto count = static_cast<std::size_t>(triangles_.Count());
  if (bounds_.size() != count || static_cast<std::size_t>(spans_.Count()) != count) {
    problems.push_back(std::to_string(count) + " triangles have " + std::to_string(bounds_.size()) +
                       " bounds and " + std::to_string(spans_.Count()) + " spans");
  }
  const std::span<const TriangleRecord> all = triangles_.Records();
  const int lastPoint = std::min(TinPointCount, project_.PointTable.Capacity());
  for (int i = 1; i <= triangles_.Count(); ++i) {
    const TriangleRecord& t = triangles_.Load(i);
    if (!CheckLinks(i, t, all, lastPoint, problems)) continue;
    // A number left without a triangle has no area by design.
    if (!IsVoidTriangle(t)) CheckOrientation(i, t, project_.PointTable, problems);
    CheckElevations(i, t, problems);
  }
  return problems;
}

}  // namespace varn
