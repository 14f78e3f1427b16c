/*
 * Fills a plan polygon by ear clipping. Each pass finds one convex corner whose triangle holds no
 * other remaining corner, records that triangle and drops the corner, until three corners are left
 * or no ear is found.
 */
#include "scene3d/PolygonTriangles.h"

#include <cstddef>

namespace varn {
namespace {

// Twice the signed area of a, b, c, with y (easting) across and x (northing) up. It is positive
// when they turn counter-clockwise: (x, y) = (0,0), (0,1), (1,1) gives 1.
double Cross(WorldPoint a, WorldPoint b, WorldPoint c) {
  return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

bool Inside(WorldPoint p, WorldPoint a, WorldPoint b, WorldPoint c) {
  // Points on an edge count as inside, so a corner lying on a candidate ear's edge blocks that
  // ear.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::array<int, 3>> PolygonTriangles(const std::vector<WorldPoint>& ring) {
  std::vector<int> left;
  for (int i = 0; i < static_cast<int>(ring.size()); ++i) left.push_back(i);
  std::vector<std::array<int, 3>> triangles;
  const auto at = [&](int k) { return ring[static_cast<std::size_t>(k)]; };
  while (left.size() > 3) {
    const std::size_t n = left.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      if (Cross(at(a), at(b), at(c)) <= 0) continue;  // a reflex or flat corner
      bool empty = true;
      for (const int k : left) {
        if (k == a || k == b || k == c) continue;
        if (Inside(at(k), at(a), at(b), at(c))) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // not simple: what is left stays unfilled
  }
  // A ring of fewer than three corners gets no triangle.
  if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
  return triangles;
}

}  // namespace varn
