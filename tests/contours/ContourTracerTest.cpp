#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GridTin.h"
#include "contours/ContourTracer.h"

namespace varn {

void PrintTo(const PlanPoint& p, std::ostream* os) {
  *os << '(' << p.x << ", " << p.y << ')';
}

namespace {

using testing::Grid;
using testing::Summit;

struct Collected {
  double level;
  std::vector<PlanPoint> points;
};

class Collector : public ContourSink {
 public:
  void Contour(double level, std::span<const PlanPoint> points) override {
    contours.push_back({level, {points.begin(), points.end()}});
  }
  std::vector<Collected> contours;
};

struct Traced {
  std::vector<Collected> contours;
  std::optional<int> overflow;
};

// Loads the triangles and traces the levels one after the other, as a run does.
Traced Trace(TinScene& scene, const std::vector<TriangleRecord>& triangles,
             const std::vector<double>& levels) {
  scene.WriteTriangles(triangles);
  EXPECT_TRUE(scene.Load().ok);
  EXPECT_EQ(scene.tin.Validate(), std::vector<std::string>{});
  ContourTracer tracer(scene.tin, scene.project);
  Collector collector;
  Traced traced;
  for (const double level : levels) {
    if (const auto overflow = tracer.TraceLevel(level, collector)) traced.overflow = overflow;
  }
  traced.contours = std::move(collector.contours);
  return traced;
}

TEST(TraceLevel, SummitContourHasThreePointsAndTheClosingCopy) {
  TinScene scene;
  const auto triangles = Summit(scene);
  const Traced traced = Trace(scene, triangles, {5});
  ASSERT_EQ(traced.contours.size(), 1u);
  EXPECT_EQ(traced.contours[0].points,
            (std::vector<PlanPoint>{{5, 0}, {-2.5, -5}, {-2.5, 5}, {5, 0}}));
}

// A vertex at the level counts as above it: touched from below, the summit
// gives a ring of four identical points, which is a contour like any other.
TEST(TraceLevel, VertexTouchedFromBelowGivesARingOfIdenticalPoints) {
  TinScene scene;
  const auto triangles = Summit(scene);
  const Traced traced = Trace(scene, triangles, {10});
  ASSERT_EQ(traced.contours.size(), 1u);
  EXPECT_EQ(traced.contours[0].points, std::vector<PlanPoint>(4, PlanPoint{0, 0}));
}

TEST(TraceLevel, LevelsWithoutCrossedEdgesGiveNothing) {
  TinScene scene;
  const auto triangles = Summit(scene);
  // At 0 every vertex counts as above; 10.5 and -1 lie outside the terrain.
  EXPECT_TRUE(Trace(scene, triangles, {0, 10.5, -1}).contours.empty());
}

TEST(TraceLevel, FlatTriangleAtTheLevelGivesNothing) {
  TinScene scene;
  const auto triangles = Grid(scene, 3, 3, [](int, int) { return 50.0; });
  EXPECT_TRUE(Trace(scene, triangles, {50}).contours.empty());
}

// On a slope rising northwards the level runs west to east. The scan starts
// in triangle 3 on the west edge of the grid, whose first cut edge is that
// edge: the forward walk finds nothing beyond it, the backward walk crosses
// the whole grid eastwards, and the reversal makes the contour start at its
// west end.
TEST(TraceLevel, OpenContourRunsFromTheForwardEndToTheBackwardEnd) {
  TinScene scene;
  const auto triangles = Grid(scene, 3, 3, [](int r, int) { return 100.0 + r; });
  const Traced traced = Trace(scene, triangles, {101.5});
  ASSERT_EQ(traced.contours.size(), 1u);
  EXPECT_EQ(traced.contours[0].points,
            (std::vector<PlanPoint>{{15, 0}, {15, 5}, {15, 10}, {15, 15}, {15, 20}}));
}

// A vertex at the level with lower and higher neighbours is passed through.
TEST(TraceLevel, LevelAtAVertexPassesThroughIt) {
  TinScene scene;
  const auto triangles = Grid(scene, 3, 3, [](int r, int) { return 100.0 + r; });
  const Traced traced = Trace(scene, triangles, {101});
  ASSERT_EQ(traced.contours.size(), 1u);
  EXPECT_EQ(traced.contours[0].points.front(), (PlanPoint{10, 0}));
  EXPECT_EQ(traced.contours[0].points.back(), (PlanPoint{10, 20}));
}

TEST(TraceLevel, ContourEndsAtACancelledTriangle) {
  TinScene scene;
  auto triangles = Grid(scene, 3, 4, [](int r, int) { return 100.0 + r; });
  triangles[10].number = -11;  // the western triangle of the north-east cell
  const Traced traced = Trace(scene, triangles, {101.5});
  // Beyond the cancelled triangle only its eastern neighbour is cut, which
  // gives two points and is dropped.
  ASSERT_EQ(traced.contours.size(), 1u);
  EXPECT_EQ(traced.contours[0].points,
            (std::vector<PlanPoint>{{15, 0}, {15, 5}, {15, 10}, {15, 15}, {15, 20}}));
}

// Levels between two whole metres and on them reach the same triangles as a
// scan of every triangle would; contours come in the order of their start
// triangles and levels in the order traced.
TEST(TraceLevel, LevelsInOrderWithTheirContours) {
  TinScene scene;
  const auto triangles = Grid(scene, 4, 3, [](int r, int) { return 100.0 + r; });
  const Traced traced = Trace(scene, triangles, {100.5, 101, 101.5, 102, 102.5});
  std::vector<double> levels;
  for (const Collected& c : traced.contours) levels.push_back(c.level);
  EXPECT_EQ(levels, (std::vector<double>{100.5, 101, 101.5, 102, 102.5}));
  for (const Collected& c : traced.contours) {
    EXPECT_EQ(c.points.size(), 5u) << c.level;
    EXPECT_EQ(c.points.front().y, 0) << c.level;
  }
}

TEST(TraceLevel, ContourOverTheLimitAbandonsTheLevel) {
  TinScene scene;
  // 2 x 45001 points: the level crosses 45001 columns and 45000 diagonals.
  const auto triangles = Grid(scene, 2, 45001, [](int r, int) { return 100.0 + r; });
  const Traced traced = Trace(scene, triangles, {100.5});
  EXPECT_EQ(traced.overflow, 90001);
  EXPECT_TRUE(traced.contours.empty());
}

}  // namespace
}  // namespace varn
