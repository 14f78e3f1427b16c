#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terrain/TinExport.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/VoidTriangle.h"
#include "tests/terrain/LittleEndianBytes.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

// The unit square with a third record that holds no triangle, as forcing
// edges leaves a number it did not need: cancelled, all corners point 10,
// joined to nothing.
struct VoidScene {
  VoidScene() {
    auto triangles = scene.Square();
    triangles.push_back(Triangle(-3, {10, 10, 10}, {-1, -1, -1}));
    scene.WriteTriangles(triangles);
    EXPECT_TRUE(scene.Load().ok);
  }
  TinScene scene;
};

TEST(VoidTriangle, IsTheRecordTheFileHolds) {
  EXPECT_EQ(VoidTriangle(3, 1), Triangle(-3, {1, 1, 1}, {-1, -1, -1}));
  EXPECT_TRUE(IsVoidTriangle(VoidTriangle(3, 1)));
  EXPECT_FALSE(IsVoidTriangle(Triangle(-3, {1, 1, 1}, {-1, 2, -1})));
  EXPECT_TRUE(IsVoidTriangle(Triangle(3, {1, 1, 1}, {-1, -1, -1})));  // restored
  EXPECT_FALSE(IsVoidTriangle(Triangle(-3, {1, 2, 3}, {-1, -1, -1})));
}

TEST(VoidTriangle, LoadsBackKeepsItsPlaceAndPassesValidation) {
  VoidScene s;
  ASSERT_EQ(s.scene.tin.TriangleCount(), 3);
  EXPECT_EQ(s.scene.tin.Triangle(3), Triangle(-3, {1, 1, 1}, {-1, -1, -1}));
  EXPECT_EQ(s.scene.tin.Validate(), std::vector<std::string>{});
}

// Neither the walk from it nor the search of every triangle after a broken
// walk may end in it.
TEST(VoidTriangle, IsNeverLocated) {
  VoidScene s;
  const struct {
    double x, y;
    int number;  // 0: outside
  } cases[] = {{2, 1, 1}, {1, 2, 2}, {0, 0, 1}, {20, 20, 0}, {-5, 5, 0}};
  for (const auto& c : cases) {
    s.scene.tin.WalkHint = 3;
    const auto found = LocateTriangle(s.scene.tin, s.scene.project, c.x, c.y);
    EXPECT_EQ(found ? found->number : 0, c.number) << c.x << "," << c.y;
  }
}

TEST(VoidTriangle, IsLeftOutOfTheTinText) {
  VoidScene s;
  const Bytes text = TinText(s.scene.tin, s.scene.project, true);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
}  // namespace varn
