/*
 * Builds closed vertex lists for rectangle and circle fences, ready for Fence::Assign. It also
 * checks whether a new edge from the last vertex would meet any earlier edge, using a parametric
 * segment intersection.
 */
#include "model/FenceShapes.h"

#include <cmath>
#include <numbers>

namespace varn {
namespace {

constexpr double kParallel = 1e-6;

// (b - a) x (c - a) in the plan, easting across.
double Cross(const WorldPoint& a, const WorldPoint& b, const WorldPoint& c) {
  return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

bool SegmentsCross(const WorldPoint& p, const WorldPoint& q, const WorldPoint& a,
                   const WorldPoint& b) {
  const double denominator = (q.y - p.y) * (b.x - a.x) - (q.x - p.x) * (b.y - a.y);
  // The denominator is the cross product of the two edge directions; near zero means parallel or
  // overlapping edges, which never count as crossing.
  if (std::abs(denominator) <= kParallel) return false;
  const double t = Cross(p, a, b) / denominator;
  const double u = Cross(p, a, q) / denominator;
  // t and u are the fractions along each segment at which their lines meet; both within [0,1],
  // ends included, means the segments touch.
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace

std::vector<WorldPoint> RectangleFence(WorldPoint a, WorldPoint b) {
  return {a, {b.y, a.x}, b, {a.y, b.x}, a};
}

std::vector<WorldPoint> CircleFence(WorldPoint centre, double r, int n) {
  std::vector<WorldPoint> vertices{{centre.y + r, centre.x}};
  for (int k = 1; k <= n; ++k) {
    const double angle = 2 * std::numbers::pi * k / n;
    vertices.push_back({centre.y + r * std::cos(angle), centre.x + r * std::sin(angle)});
  }
  vertices.push_back(vertices.front());
  return vertices;
}

bool WouldCrossFence(const Fence& fence, WorldPoint p) {
  const std::span<const WorldPoint> v = fence.Vertices();
  // This also keeps v.back() off an empty fence.
  if (v.size() < 3) return false;
  const WorldPoint& last = v.back();
  // The edge that ends at the last vertex meets the new one there by design.
  for (std::size_t i = 0; i + 2 < v.size(); ++i) {
    if (SegmentsCross(last, p, v[i], v[i + 1])) return true;
  }
  return false;
}

}  // namespace varn
