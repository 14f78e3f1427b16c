// An independent look at written networks: every point is a vertex, each
// neighbour link crosses the edge it belongs to, the count of triangles is
// the one a triangulation of these points must have, and no point lies
// strictly inside any triangle's circumcircle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "base/Numbers.h"
#include "tests/triangulation/TriangulationScene.h"

namespace varn {
namespace {

// In plan, easting across and northing up. The triangle runs clockwise, so
// the in-circle determinant of a point inside it is negative. The tolerance
// is relative to the size of the determinant's terms, which long double
// evaluates far more precisely.
bool StrictlyInsideCircle(const PointRecord& a, const PointRecord& b, const PointRecord& c,
                          const PointRecord& d) {
  const long double ax = a.y - d.y, ay = a.x - d.x;
  const long double bx = b.y - d.y, by = b.x - d.x;
  const long double cx = c.y - d.y, cy = c.x - d.x;
  const long double al = ax * ax + ay * ay, bl = bx * bx + by * by, cl = cx * cx + cy * cy;
  const long double det =
      ax * (by * cl - cy * bl) - ay * (bx * cl - cx * bl) + al * (bx * cy - cx * by);
  const long double size = std::fabs(ax) * (std::fabs(by) * cl + std::fabs(cy) * bl) +
                           std::fabs(ay) * (std::fabs(bx) * cl + std::fabs(cx) * bl) +
                           al * (std::fabs(bx * cy) + std::fabs(cx * by));
  return det < -1e-12L * size;
}

bool HasEdge(const TriangleRecord& t, std::int32_t from, std::int32_t to) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (t.vertex[k] == from && t.vertex[(k + 1) % 3] == to) return true;
  }
  return false;
}

void CheckNetwork(const std::string& pointsText) {
  TriangulationScene scene;
  const TriangulationResult result = scene.Run(pointsText);
  ASSERT_TRUE(result.ok) << result.message;
  ASSERT_TRUE(result.droppedNumbers.empty());
  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened) << opened.transcript.str();
  const TinStore& tin = opened.session.tin;
  EXPECT_EQ(tin.Validate(), std::vector<std::string>{});
  const auto points = opened.session.project.PointTable.Records();
  const auto triangles = tin.Triangles();
  ASSERT_EQ(static_cast<int>(triangles.size()), result.triangles);

  std::vector<bool> used(points.size() + 1, false);
  int hullEdges = 0;
  for (const TriangleRecord& t : triangles) {
    for (std::size_t k = 0; k < 3; ++k) {
      used[static_cast<std::size_t>(t.vertex[k])] = true;
      const std::int32_t n = t.neighbour[k];
      if (n == TriangleRecord::kOutside) {
        ++hullEdges;
        continue;
      }
      EXPECT_TRUE(HasEdge(tin.Triangle(n), t.vertex[(k + 1) % 3], t.vertex[k]))
          << "triangle " << t.number << " neighbour " << k + 1;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto index = static_cast<std::int32_t>(i + 1);
      if (std::ranges::find(t.vertex, index) != t.vertex.end()) continue;
      EXPECT_FALSE(StrictlyInsideCircle(opened.Vertex(t, 0), opened.Vertex(t, 1),
                                        opened.Vertex(t, 2), points[i]))
          << "point " << points[i].number << " in triangle " << t.number;
    }
  }
  EXPECT_EQ(std::count(used.begin() + 1, used.end(), true), std::ssize(points));
  // A triangulation of n points with h of them on its boundary has 2n - 2 - h
  // triangles; the boundary has as many edges as points.
  EXPECT_EQ(std::ssize(triangles), 2 * std::ssize(points) - 2 - hullEdges);
}

std::string Line(int number, double x, double y, double z) {
  return std::to_string(number) + " " + FormatFixed(x, 3) + " " + FormatFixed(y, 3) + " " +
         FormatFixed(z, 3) + "\n";
}

TEST(DelaunayProperty, ScatteredPoints) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> metres(0, 150);
  std::string text;
  for (int n = 1; n <= 400; ++n) {
    const double x = 4400000 + metres(random);
    const double y = 500000 + metres(random);
    text += Line(n, x, y, 0.1 * metres(random));
  }
  CheckNetwork(text);
}

// Every cell of a regular grid has four points on one circle, the hardest
// case for a triangulation's in-circle decisions.
TEST(DelaunayProperty, RegularGridWithPointsOnTheHull) {
  std::string text;
  int n = 0;
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 15; ++column) {
      text += Line(++n, 4400000 + 5.0 * row, 500000 + 5.0 * column, row + column);
    }
  }
  CheckNetwork(text);
}

}  // namespace
}  // namespace varn
