#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

TEST(Validate, ReportsBrokenStructure) {
  struct Case {
    const char* what;
    std::function<void(std::vector<TriangleRecord>&)> damage;
    std::vector<std::string> problems;
  } cases[] = {
      {"intact", [](auto&) {}, {}},
      {"asymmetric neighbour",
       [](auto& t) { t[1].neighbour[0] = -1; },
       {"triangle 1: neighbour 3 is 2, which does not have 1 as a neighbour"}},
      {"neighbour out of range",
       [](auto& t) { t[1].neighbour[2] = 7; },
       {"triangle 2: neighbour 3 is 7, not a triangle"}},
      {"counter-clockwise",
       [](auto& t) { std::swap(t[0].vertex[1], t[0].vertex[2]); },
       {"triangle 1: vertices run counter-clockwise"}},
      {"no area", [](auto& t) { t[1].vertex[1] = 40; }, {"triangle 2: has no area"}},
      {"number out of place",
       [](auto& t) { t[1].number = -1; },
       {"triangle 2: number -1 is not its position"}},
  };
  for (const Case& c : cases) {
    TinScene scene;
    auto triangles = scene.Square();
    c.damage(triangles);
    scene.WriteTriangles(triangles);
    ASSERT_TRUE(scene.Load().ok) << c.what;
    EXPECT_EQ(scene.tin.Validate(), c.problems) << c.what;
  }
}

}  // namespace
}  // namespace varn
