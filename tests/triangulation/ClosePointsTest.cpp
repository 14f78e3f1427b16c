/*
 * Checks ClosePointsToDrop, which takes points in file order and returns the zero-based positions
 * of later points lying close to a point already kept. A point is dropped only when it is close in
 * both X and Y. Points 1 mm apart are kept. A dropped point never makes a later point close. For
 * example, 0.0008 is dropped next to 0, but 0.0016 is 1.6 mm from the kept point and stays.
 */
#include "triangulation/ClosePoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace varn {
namespace {

struct Case {
  const char* name;
  std::vector<std::pair<double, double>> places;  // X, Y in file order
  // Zero-based positions in the input, ascending.
  std::vector<std::size_t> dropped;
};

// Points are numbered from 1 in the order given. Elevation is left at its default, since only X
// and Y are compared.
std::vector<PointRecord> PointsAt(const std::vector<std::pair<double, double>>& places) {
  std::vector<PointRecord> points;
  for (const auto& [x, y] : places) {
    points.push_back(
        PointRecord{.number = static_cast<std::int32_t>(points.size() + 1), .x = x, .y = y});
  }
  return points;
}

TEST(ClosePoints, LaterPointsAtAKeptPointsSpotAreDropped) {
  const std::vector<Case> cases = {
      {"apart", {{0, 0}, {1, 0}, {0, 1}}, {}},
      {"same place", {{5, 5}, {5, 5}}, {1}},
      {"three at one place", {{5, 5}, {5, 5}, {7, 7}, {5, 5}}, {1, 3}},
      {"half a millimetre both ways", {{5, 5}, {5.0005, 4.9995}}, {1}},
      {"close in X only", {{5, 5}, {5.0005, 5.5}}, {}},
      {"close in Y only", {{5, 5}, {6, 5.0001}}, {}},
      {"one millimetre apart as written",
       {{4400000.000, 500000.000}, {4400000.001, 500000.0005}, {4399999.9995, 500000.001}},
       {}},
      {"a dropped point holds no spot", {{0, 0}, {0.0008, 0}, {0.0016, 0}}, {1}},
      {"across a cell edge", {{0, 0.0159}, {0, 0.0161}, {-0.0001, 1}, {0.0001, 1}}, {1, 3}},
      {"across zero", {{-0.0004, -0.0004}, {0.0004, 0.0004}}, {1}},
      {"far from the origin", {{4412345.6781, 512345.6781}, {4412345.6789, 512345.6775}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClosePointsToDrop(PointsAt(c.places)), c.dropped);
  }
}

// 5000 points at one spot: only position 0 is kept, so 4999 positions are dropped, starting at 1.
TEST(ClosePoints, ADenseStackKeepsOnlyItsFirstPoint) {
  std::vector<std::pair<double, double>> places(5000, {100, 200});
  const auto dropped = ClosePointsToDrop(PointsAt(places));
  ASSERT_EQ(dropped.size(), 4999u);
  EXPECT_EQ(dropped.front(), 1u);
}

}  // namespace
}  // namespace varn
