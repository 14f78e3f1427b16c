/*
 * Checks LevelWindow, which lists the levels a run visits from a first level, an interval and an
 * end, capped at a given count. It also checks the window's two counting queries, and that a
 * ContourTracer built with a LevelStep gives the same contours as one tracing each level on its
 * own. RunLevels is the reference throughout: its plain accumulating loop gives the levels a run
 * sees, and window sizes, window entries and traced levels are all compared against it, double for
 * double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "GridTin.h"
#include "contours/ContourTracer.h"
#include "contours/LevelWindow.h"

namespace varn {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Traced {
  double level;
  std::vector<PlanPoint> points;
  bool operator==(const Traced&) const = default;
};

class Collector : public ContourSink {
 public:
  void Contour(double level, std::span<const PlanPoint> points) override {
    contours.push_back({level, {points.begin(), points.end()}});
  }
  std::vector<Traced> contours;
};

// Levels are built by repeated addition, not as start + k interval, so they carry the rounding a
// run accumulates. Summing 0.1 from 0 ten times gives 0.9999999999999999, which still passes the
// end test, so the run has eleven levels.
std::vector<double> RunLevels(double start, LevelStep step) {
  std::vector<double> levels;
  for (double level = start; level <= step.end; level += step.interval) levels.push_back(level);
  return levels;
}

TEST(LevelWindow, StepsAsTheRunAccumulatesAndStopsAtTheEnd) {
  // The last argument caps the number of levels. At 1000 it is well above the eleven this run has,
  // so the window must match the run exactly.
  const LevelWindow window(0, {0.1, 1}, 1000);
  const std::vector<double> run = RunLevels(0, {0.1, 1});
  ASSERT_EQ(window.size(), run.size());
  for (std::size_t k = 0; k < run.size(); ++k) EXPECT_EQ(window[k], run[k]) << k;
  // From 5 to 20 in steps of 1 there would be sixteen levels, but the cap of 3 cuts the window to
  // three.
  EXPECT_EQ(LevelWindow(5, {1, 20}, 3).size(), 3u);
  // A step that no longer rises ends the window after its first level.
  EXPECT_EQ(LevelWindow(1e20, {1, 2e20}, 100).size(), 1u);
  // A negative interval never rises, so only the first level is kept. A first level already past
  // the end (next line) still keeps that one level, where RunLevels would give none.
  EXPECT_EQ(LevelWindow(7, {-1, 20}, 100).size(), 1u);
  EXPECT_EQ(LevelWindow(30, {1, 20}, 100).size(), 1u);
}

// Counted against every level, for values on levels, between them, outside
// the window, and for windows whose levels drift from the interval.
TEST(LevelWindow, CountsLevelsBelowAValue) {
  // At 1e6 a step of 3e-10 is only a few units in the last place of a double, so each addition
  // rounds and the levels stray furthest from whole multiples of the interval.
  for (const auto& [first, step] :
       {std::pair{-3.0, LevelStep{0.1, 4}}, std::pair{100.0, LevelStep{2.5, 180}},
        std::pair{1e6, LevelStep{3e-10, 1e6 + 1e-7}}, std::pair{12.0, LevelStep{1, 12}}}) {
    const LevelWindow window(first, step, 5000);
    // k runs two past the last level so that values beyond the window are probed too, using end +
    // 1 as the value.
    for (std::size_t k = 0; k <= window.size() + 1; ++k) {
      const double on = k < window.size() ? window[k] : step.end + 1;
      // The neighbouring doubles on either side of each level test the boundary between "below"
      // and "at or below". The far and infinite values test the extremes.
      for (const double z : {on, std::nextafter(on, -1e300), std::nextafter(on, 1e300), first - 1e9,
                             -kInfinity, kInfinity}) {
        std::size_t below = 0, atOrBelow = 0;
        for (std::size_t i = 0; i < window.size(); ++i) {
          below += window[i] < z;
          atOrBelow += window[i] <= z;
        }
        EXPECT_EQ(window.CountBelow(z), below) << first << ' ' << z;
        EXPECT_EQ(window.CountAtOrBelow(z), atOrBelow) << first << ' ' << z;
      }
    }
  }
}

// A rolling grid with elevations on quarter metres (so levels meet vertices),
// cancelled triangles, and whole-metre bounds that lie: too narrow, inverted,
// far off. However the levels are found, the contours must be those of
// tracing every level on its own.
class RunTracing : public ::testing::Test {
 protected:
  void SetUp() override {
    auto triangles = testing::Grid(scene, 14, 15, [](int r, int c) {
      return std::round((100.0 + 4 * std::sin(r * 0.6) + 3 * std::cos(c * 0.8 + r * 0.2)) * 4) / 4;
    });
    // Triangle numbers are 1-based, so triangle t sits at index t - 1. A negative number marks it
    // cancelled.
    for (const int t : {7, 40, 41, 42, 130, 200, 333}) triangles[t - 1].number = -t;
    scene.WriteTriangles(triangles);
    ASSERT_TRUE(scene.Load().ok);
    scene.tin.SetTriangleMinZ(90, 101);
    scene.tin.SetTriangleMaxZ(90, 101);
    scene.tin.SetTriangleMinZ(91, 103);
    scene.tin.SetTriangleMaxZ(91, 97);
    scene.tin.SetTriangleMinZ(150, 200);
    scene.tin.SetTriangleMaxZ(150, 210);
  }

  std::vector<Traced> TraceEach(const std::vector<double>& levels) {
    ContourTracer tracer(scene.tin, scene.project);
    Collector collector;
    for (const double level : levels) tracer.TraceLevel(level, collector);
    return collector.contours;
  }

  TinScene scene;
};

TEST_F(RunTracing, GivesTheContoursOfEveryLevelTracedOnItsOwn) {
  for (const auto& [start, step] :
       {std::pair{92.0, LevelStep{0.25, 108}}, std::pair{96.3, LevelStep{1, 105}},
        std::pair{90.0, LevelStep{5, 110}}, std::pair{99.0, LevelStep{0.1, 103}},
        std::pair{101.0, LevelStep{1, 101}}, std::pair{104.0, LevelStep{1, 100}}}) {
    const std::vector<double> levels = RunLevels(start, step);
    // This tracer is given the step, so it may find its candidates through the window. TraceEach
    // builds its tracer without a step and serves as the reference.
    ContourTracer tracer(scene.tin, scene.project, step);
    Collector collector;
    for (const double level : levels) tracer.TraceLevel(level, collector);
    EXPECT_EQ(collector.contours, TraceEach(levels)) << start << ' ' << step.interval;
    // Makes sure a series with several levels actually produced contours, so the equality above is
    // not met by two empty lists.
    EXPECT_FALSE(collector.contours.empty() && levels.size() > 2) << start;
  }
}

TEST_F(RunTracing, LevelsOffTheStepAreTracedAllTheSame) {
  // A repeated level, a level below the previous one and levels between steps are all traced as if
  // no step had been given.
  const std::vector<double> levels = {100.5, 100.5, 99, 103.25, 101.5, 102.5};
  ContourTracer tracer(scene.tin, scene.project, {1, 104});
  Collector collector;
  for (const double level : levels) tracer.TraceLevel(level, collector);
  EXPECT_EQ(collector.contours, TraceEach(levels));
}

}  // namespace
}  // namespace varn
