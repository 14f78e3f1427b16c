#include <gtest/gtest.h>

#include <cmath>

#include "scene3d/PolygonTriangles.h"

namespace varn {
namespace {

double Area(const std::vector<WorldPoint>& ring, const std::array<int, 3>& t) {
  const WorldPoint a = ring[t[0]], b = ring[t[1]], c = ring[t[2]];
  return ((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y)) / 2;
}

TEST(PolygonTriangles, FillConcavePolygonsExactlyOnce) {
  struct Case {
    std::vector<WorldPoint> ring;  // counter-clockwise (easting, northing)
    double area;
  };
  const Case cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      // An L: the corner at (5, 5) is reflex.
      {{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, 75},
      // A comb with two notches.
      {{{0, 0}, {9, 0}, {9, 6}, {7, 6}, {7, 2}, {5, 2}, {5, 6}, {3, 6}, {3, 2}, {1, 2}, {1, 6},
        {0, 6}},
       38},
  };
  for (const Case& c : cases) {
    const auto triangles = PolygonTriangles(c.ring);
    EXPECT_EQ(triangles.size(), c.ring.size() - 2);
    double total = 0;
    for (const auto& t : triangles) {
      EXPECT_GT(Area(c.ring, t), 0) << "counter-clockwise";
      total += Area(c.ring, t);
    }
    EXPECT_NEAR(total, c.area, 1e-9);
  }
}

TEST(PolygonTriangles, DegenerateInputEnds) {
  EXPECT_TRUE(PolygonTriangles({}).empty());
  EXPECT_TRUE(PolygonTriangles({{0, 0}, {1, 1}}).empty());
  // All on one line: nothing to fill, and no endless loop.
  EXPECT_LE(PolygonTriangles({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).size(), 2U);
}

}  // namespace
}  // namespace varn
