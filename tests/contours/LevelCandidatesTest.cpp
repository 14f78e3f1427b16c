#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GridTin.h"
#include "contours/LevelCandidates.h"

namespace varn {
namespace {

// What a test of every triangle finds: bounds holding the level, not
// cancelled, a vertex below the level and one at or above it.
std::vector<std::int32_t> ByTestingEvery(const TinScene& scene, double level) {
  std::vector<std::int32_t> found;
  for (int t = 1; t <= scene.tin.TriangleCount(); ++t) {
    const TriangleRecord& triangle = scene.tin.Triangle(t);
    bool below = false, above = false;
    for (const std::int32_t v : triangle.vertex) {
      const double z = scene.project.PointTable.Slot(v).z;
      below = below || z < level;
      above = above || z >= level;
    }
    if (scene.tin.TriangleMinZ(t) <= level && level <= scene.tin.TriangleMaxZ(t) &&
        !triangle.Cancelled() && below && above) {
      found.push_back(t);
    }
  }
  return found;
}

// What tracing starts from: the triangles the spans name, narrowed.
std::vector<std::int32_t> Candidates(const TinStore& tin, const Project& project, double level) {
  std::vector<std::int32_t> spanning{7};
  tin.TrianglesSpanning(level, spanning);
  const LevelCandidates candidates(tin, project, level);
  std::erase_if(spanning, [&](std::int32_t t) { return !candidates.Contains(t); });
  return spanning;
}

// A rolling grid with elevations on quarter metres (so levels meet
// vertices), cancelled triangles, and whole-metre bounds that lie: too
// narrow, inverted, far off.
TEST(LevelCandidates, AreTheTrianglesATestOfEveryTriangleFinds) {
  TinScene scene;
  auto triangles = testing::Grid(scene, 14, 15, [](int r, int c) {
    return std::round((100.0 + 4 * std::sin(r * 0.6) + 3 * std::cos(c * 0.8 + r * 0.2)) * 4) / 4;
  });
  for (const int t : {7, 40, 41, 42, 130, 200, 333}) triangles[t - 1].number = -t;
  scene.WriteTriangles(triangles);
  ASSERT_TRUE(scene.Load().ok);
  scene.tin.SetTriangleMinZ(90, 101);
  scene.tin.SetTriangleMaxZ(90, 101);
  scene.tin.SetTriangleMinZ(91, 103);
  scene.tin.SetTriangleMaxZ(91, 97);
  scene.tin.SetTriangleMinZ(150, 200);
  scene.tin.SetTriangleMaxZ(150, 210);
  for (double level = 90; level <= 110; level += 0.125) {
    EXPECT_EQ(Candidates(scene.tin, scene.project, level), ByTestingEvery(scene, level)) << level;
  }
}

TEST(LevelCandidates, EmptyTinHasNone) {
  Project project;
  TinStore tin(project);
  EXPECT_TRUE(Candidates(tin, project, 100).empty());
}

}  // namespace
}  // namespace varn
