#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/Project.h"
#include "terrain/Retriangulate.h"

namespace varn {
namespace {

// The front edge runs east from P1 (index 1, at the origin) to P2 (index 2,
// 10 m east), so its free side is the north. Points are (northing, easting).
struct Case {
  const char* what;
  std::vector<std::pair<double, double>> candidates;   // indices 5, 6, ... in this order
  std::optional<std::int32_t> chosen;                  // index, or none
  std::pair<double, double> a{-50, -50}, b{-50, -40};  // the forced segment, out of the way
};

std::optional<std::int32_t> Choose(const Case& c) {
  Project project;
  const auto add = [&](double x, double y) {
    const int number = project.PointTable.Count() + 1;
    project.PointTable.Append(PointRecord{.number = number, .x = x, .y = y});
  };
  add(0, 0);
  add(0, 10);
  add(c.a.first, c.a.second);
  add(c.b.first, c.b.second);
  std::vector<std::int32_t> candidates = {1, 2};  // the edge's own ends never qualify
  for (const auto& [x, y] : c.candidates) {
    add(x, y);
    candidates.push_back(project.PointTable.Count());
  }
  return ChooseThirdVertex(project, candidates, 1, 2, 3, 4);
}

TEST(ChooseThirdVertex, TakesTheCandidateWhoseCircleHoldsNoOther) {
  const Case cases[] = {
      {"the nearer circle wins, listed last", {{20, 5}, {5, 5}}, 6},
      {"the nearer circle wins, listed first", {{5, 5}, {20, 5}}, 5},
      {"a later candidate inside the circle replaces", {{30, 5}, {20, 5}, {5, 5}}, 7},
      {"off to the side but inside the circle replaces", {{20, 5}, {10, 12}}, 6},
      {"far off to the side is outside the circle", {{20, 5}, {1, 30}}, 5},
      {"south of the edge is the wrong side", {{-5, 5}}, std::nullopt},
      {"on the edge's line is not left of it", {{0, 20}}, std::nullopt},
      // (5, 5) and (4, 8) lie on one circle through the edge's ends.
      {"cocircular: the first listed stays", {{4, 8}, {5, 5}}, 5},
      {"cocircular, other order", {{5, 5}, {4, 8}}, 5},
      {"cocircular, with a worse one before", {{20, 5}, {5, 5}, {4, 8}, {4, 2}}, 6},
      // 2.5,2.5 lies on P1-(5,5); the short forced segment crosses it there.
      {"a corner joined across the forced segment is skipped",
       {{5, 5}, {20, 5}},
       6,
       {3, 2},
       {2, 3}},
      {"a corner touching the forced segment's end is kept", {{5, 5}}, 5, {5, 5}, {9, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Choose(c), c.chosen) << c.what;
  }
}

}  // namespace
}  // namespace varn
