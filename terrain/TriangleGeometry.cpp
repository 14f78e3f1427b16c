#include "terrain/TriangleGeometry.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "base/Real48.h"
#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

// Square metres: how far outside an edge a point may lie and still count as
// inside, so that rounding never lets a point on a shared edge fall between
// the two triangles.
constexpr double kEdgeTolerance = 0.0001;
// Metres, per coordinate and strict: a query this close to a vertex gets the
// vertex's own elevation.
constexpr double kVertexSnap = 0.001;
// Stands in for the zero denominator of a triangle without area.
constexpr double kFlatDenominator = 1e-25;

// A value as the 6-byte real that holds it; beyond that real's range, and for
// infinities, a range error.
double AsReal48(double value) {
  if (!std::isfinite(value)) throw ArithmeticError("6-byte real: overflow");
  return RoundToReal48(value);
}

std::optional<TriangleRecord> Found(TinStore& tin, int number) {
  tin.WalkHint = number;
  return tin.Triangle(number);
}

// Successive queries mostly lie near each other, so a walk starts where the
// last one ended; a query beyond the cells next to that triangle's starts at
// the triangle its cell remembers instead, a few steps from it.
int StartOfWalk(TinStore& tin, const Project& project, double x, double y) {
  const int count = tin.TriangleCount();
  const int hint = tin.WalkHint >= 1 && tin.WalkHint <= count ? tin.WalkHint : 1;
  const LocateGrid& grid = tin.WalkStarts();
  if (grid.Empty()) return hint;
  const TriangleRecord& last = tin.Triangle(hint);
  double lastX = 0;
  double lastY = 0;
  for (const std::int32_t v : last.vertex) {
    const PointRecord& p = project.PointTable.Slot(v);
    lastX += p.x / 3;
    lastY += p.y / 3;
  }
  if (!IsVoidTriangle(last) && grid.Neighbouring(lastX, lastY, x, y)) return hint;
  const std::int32_t near = grid.TriangleNear(x, y);
  if (near < 1 || near > count || IsVoidTriangle(tin.Triangle(near))) return hint;
  return near;
}

}  // namespace

WalkStepResult WalkStep(const TinStore& tin, const Project& project, int number, double x,
                        double y) {
  const TriangleRecord& t = tin.Triangle(number);
  const std::array<const PointRecord*, 3> corner = {&project.PointTable.Slot(t.vertex[0]),
                                                    &project.PointTable.Slot(t.vertex[1]),
                                                    &project.PointTable.Slot(t.vertex[2])};
  WalkStepResult result;
  for (int k = 0; k < 3; ++k) {
    const PointRecord& a = *corner[k];
    const PointRecord& b = *corner[(k + 1) % 3];
    // (B - A) x (P - A) in the plan, easting across: positive on the left.
    const double c = (x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x);
    if (!(c <= kEdgeTolerance)) result = {k + 1, t.neighbour[k]};
  }
  return result;
}

std::optional<TriangleRecord> LocateTriangle(TinStore& tin, const Project& project, double x,
                                             double y) {
  const int count = tin.TriangleCount();
  if (count == 0) return std::nullopt;
  const double qx = AsReal48(x);
  const double qy = AsReal48(y);
  int current = StartOfWalk(tin, project, qx, qy);
  for (int steps = 0; steps < count && !IsVoidTriangle(tin.Triangle(current)); ++steps) {
    const WalkStepResult step = WalkStep(tin, project, current, qx, qy);
    if (step.edge == 0) return Found(tin, current);
    if (step.neighbour == TriangleRecord::kOutside) return std::nullopt;
    if (step.neighbour < 1 || step.neighbour > count) break;
    current = step.neighbour;
  }
  for (int number = 1; number <= count; ++number) {
    if (IsVoidTriangle(tin.Triangle(number))) continue;
    if (WalkStep(tin, project, number, qx, qy).edge == 0) return Found(tin, number);
  }
  return std::nullopt;
}

double ElevationInTriangle(const Project& project, const TriangleRecord& triangle, double x,
                           double y) {
  const PointRecord& p1 = project.PointTable.Slot(triangle.vertex[0]);
  const PointRecord& p2 = project.PointTable.Slot(triangle.vertex[1]);
  const PointRecord& p3 = project.PointTable.Slot(triangle.vertex[2]);
  for (const PointRecord* p : {&p1, &p2, &p3}) {
    if (std::abs(x - p->x) < kVertexSnap && std::abs(y - p->y) < kVertexSnap) {
      // A vertex without elevation (0) gets the plane's value instead.
      if (p->z != 0) return AsReal48(p->z);
      break;
    }
  }
  const double x1 = p1.x, y1 = p1.y, z1 = p1.z;
  const double x2 = p2.x, y2 = p2.y, z2 = p2.z;
  const double x3 = p3.x, y3 = p3.y, z3 = p3.z;
  // The plane a·Y + b·X + c·Z + d = 0 through the three vertices: a comes
  // from northings and elevations, so it weighs the easting, and b the other
  // way round.
  const double a = x1 * z2 + x2 * z3 + x3 * z1 - (x3 * z2 + x1 * z3 + x2 * z1);
  const double b = y3 * z2 + y1 * z3 + y2 * z1 - (y1 * z2 + y2 * z3 + y3 * z1);
  double c = y2 * x3 + y1 * x2 + y3 * x1 - (y3 * x2 + y1 * x3 + y2 * x1);
  if (c == 0) c = kFlatDenominator;
  const double d =
      (z1 * x2 * y3 + y1 * x3 * z2 + y2 * x1 * z3) - (y1 * x2 * z3 + y2 * x3 * z1 + y3 * x1 * z2);
  const double z = -(a * y + b * x + d) / c;
  return AsReal48(RoundHalfEven(z * 100) / 100);
}

double InterpolateZ(TinStore& tin, const Project& project, double x, double y) {
  const std::optional<TriangleRecord> triangle = LocateTriangle(tin, project, x, y);
  if (!triangle) return kOutsideZ;
  return ElevationInTriangle(project, *triangle, x, y);
}

}  // namespace varn
