#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/Project.h"
#include "terrain/LocateGrid.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleGeometry.h"
#include "tests/contours/GridTin.h"

namespace varn::testing {
namespace {

// The first triangle, in number order, that holds the point: what every walk
// finds for a point that lies inside one triangle only.
std::int32_t ByScan(const TinStore& tin, const Project& project, double x, double y) {
  for (int t = 1; t <= tin.TriangleCount(); ++t) {
    if (WalkStep(tin, project, t, x, y).edge == 0) return t;
  }
  return 0;
}

// 40 x 40 points 10 m apart: 3042 triangles, enough for a grid of walk starts.
struct Field {
  Field() {
    scene.WriteTriangles(Grid(scene, 40, 40, [](int r, int c) { return 100.0 + r + c; }));
    EXPECT_TRUE(scene.Load().ok);
  }
  TinScene scene;
};

TEST(WalkStarts, RandomQueriesFindTheTriangleThatHoldsThem) {
  Field field;
  ASSERT_FALSE(field.scene.tin.WalkStarts().Empty());
  std::mt19937 random(7);
  // Points off every edge, which lie inside one triangle only.
  std::uniform_int_distribution<int> cell(0, 38);
  std::uniform_real_distribution<double> within(0.5, 9.5);
  for (int i = 0; i < 2000; ++i) {
    const double x = 10.0 * cell(random) + within(random);
    const double y = 10.0 * cell(random) + within(random);
    if (std::abs((x - std::floor(x / 10) * 10) - (y - std::floor(y / 10) * 10)) < 0.01) continue;
    const auto found = LocateTriangle(field.scene.tin, field.scene.project, x, y);
    ASSERT_TRUE(found) << x << ' ' << y;
    EXPECT_EQ(found->number, ByScan(field.scene.tin, field.scene.project, x, y)) << x << ' ' << y;
    EXPECT_EQ(field.scene.tin.WalkHint, found->number);
  }
}

// Near the last triangle the walk starts from it, as it always has: a point
// on the edge two triangles share is found in the one the walk comes from.
TEST(WalkStarts, QueriesNearTheLastTriangleStartFromIt) {
  Field field;
  TinStore& tin = field.scene.tin;
  // Cell (0, 0): triangle 1 north-west of its diagonal, triangle 2 south-east.
  ASSERT_EQ(LocateTriangle(tin, field.scene.project, 8, 2)->number, 1);
  EXPECT_EQ(LocateTriangle(tin, field.scene.project, 5, 5)->number, 1);
  ASSERT_EQ(LocateTriangle(tin, field.scene.project, 2, 8)->number, 2);
  EXPECT_EQ(LocateTriangle(tin, field.scene.project, 5, 5)->number, 2);
  // From far away the walk starts where the grid says; it still ends in the
  // one triangle that holds the point.
  EXPECT_EQ(LocateTriangle(tin, field.scene.project, 385, 382)->number,
            ByScan(tin, field.scene.project, 385, 382));
}

TEST(WalkStarts, SmallTinsHaveNoGridAndOutsidePointsStayOutside) {
  TinScene small;
  small.WriteTriangles(Grid(small, 4, 4, [](int, int) { return 100.0; }));
  ASSERT_TRUE(small.Load().ok);
  EXPECT_TRUE(small.tin.WalkStarts().Empty());

  Field field;
  EXPECT_FALSE(LocateTriangle(field.scene.tin, field.scene.project, 1000, 1000));
  EXPECT_FALSE(LocateTriangle(field.scene.tin, field.scene.project, -50, 200));
}

TEST(LocateGrid, EveryCellRemembersATriangle) {
  Field field;
  const LocateGrid& grid = field.scene.tin.WalkStarts();
  for (double x = -20; x <= 420; x += 5) {
    for (double y = -20; y <= 420; y += 5) {
      const std::int32_t t = grid.TriangleNear(x, y);
      EXPECT_GE(t, 1);
      EXPECT_LE(t, field.scene.tin.TriangleCount());
    }
  }
  EXPECT_TRUE(grid.Neighbouring(0, 0, 1, 1));
  EXPECT_FALSE(grid.Neighbouring(0, 0, 390, 390));
}

}  // namespace
}  // namespace varn::testing
