#include <gtest/gtest.h>

#include <vector>

#include "GridTin.h"
#include "contours/LevelIndex.h"

namespace varn {
namespace {

// Whatever the bounds (wide, equal, inverted as before any vertex was folded
// in, far off the terrain), the index gives exactly the triangles a test of
// every triangle's bounds would, in the same order.
TEST(LevelIndex, GivesTheTrianglesWhoseBoundsHoldTheLevel) {
  TinScene scene;
  scene.WriteTriangles(testing::Grid(scene, 3, 4, [](int r, int c) { return 100.0 + r + c; }));
  ASSERT_TRUE(scene.Load().ok);
  TinStore& tin = scene.tin;
  const std::int16_t bounds[][2] = {{99, 102},  {100, 100}, {101, 100}, {95, 120},
                                    {103, 104}, {-5, 3},    {100, 101}, {102, 102},
                                    {99, 99},   {0, 0},     {101, 103}, {100, 104}};
  ASSERT_EQ(tin.TriangleCount(), 12);
  for (int t = 1; t <= 12; ++t) {
    tin.SetTriangleMinZ(t, bounds[t - 1][0]);
    tin.SetTriangleMaxZ(t, bounds[t - 1][1]);
  }
  const LevelIndex index(tin);
  std::vector<std::int32_t> candidates;
  for (const double level : {-6.0, -5.0, 0.0, 0.5, 3.0, 98.5, 99.0, 99.5, 100.0, 100.25, 101.0,
                             102.0, 102.5, 104.0, 120.0, 121.0}) {
    std::vector<std::int32_t> expected;
    for (int t = 1; t <= 12; ++t) {
      if (tin.TriangleMinZ(t) <= level && tin.TriangleMaxZ(t) >= level) expected.push_back(t);
    }
    index.Candidates(level, candidates);
    EXPECT_EQ(candidates, expected) << level;
  }
}

TEST(LevelIndex, EmptyTinHasNoCandidates) {
  Project project;
  TinStore tin(project);
  std::vector<std::int32_t> candidates{7};
  LevelIndex(tin).Candidates(100, candidates);
  EXPECT_TRUE(candidates.empty());
}

}  // namespace
}  // namespace varn
