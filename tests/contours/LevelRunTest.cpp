#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GridTin.h"
#include "contours/ContourTracer.h"
#include "contours/LevelRun.h"

namespace varn {
namespace {

using testing::Grid;

struct Collected {
  double level;
  std::vector<PlanPoint> points;
  bool operator==(const Collected&) const = default;
};

class Collector : public ContourSink {
 public:
  void Contour(double level, std::span<const PlanPoint> points) override {
    contours.push_back({level, {points.begin(), points.end()}});
  }
  std::vector<Collected> contours;
};

// Answers Esc at the given call of CancelRequested (1-based; 0 never) and
// keeps what the gauge was shown.
class ScriptedFeedback : public Feedback {
 public:
  explicit ScriptedFeedback(int cancelAt = 0) : cancelAt_(cancelAt) {}
  void ShowProgress(std::string_view caption, int percent) override {
    shown.push_back(std::string(caption) + " " + std::to_string(percent));
  }
  void HideProgress() override {}
  bool CancelRequested() override { return ++polls_ == cancelAt_; }
  std::vector<std::string> shown;

 private:
  int cancelAt_;
  int polls_ = 0;
};

// A hill rising to the north-east over a grid large enough that every core
// gets levels to trace.
struct Hill {
  Hill() {
    triangles = Grid(scene, 30, 30,
                     [](int r, int c) { return 100.0 + r * 0.7 + c * 0.3 + (r * c % 7) * 0.1; });
    scene.WriteTriangles(triangles);
    EXPECT_TRUE(scene.Load().ok);
  }
  // What one tracer gives level after level, as a plain loop would.
  std::vector<Collected> OneByOne(LevelSeries series, int* levels = nullptr) {
    ContourTracer tracer(scene.tin, scene.project);
    Collector collector;
    int traced = 0;
    for (double level = series.start; level <= series.end; level += series.interval, ++traced) {
      tracer.TraceLevel(level, collector);
    }
    if (levels) *levels = traced;
    return collector.contours;
  }
  TinScene scene;
  std::vector<TriangleRecord> triangles;
};

TEST(TraceLevels, GivesTheContoursOfAPlainLoopInLevelOrder) {
  Hill hill;
  for (const LevelSeries series : {LevelSeries{99.5, 130, 0.1}, LevelSeries{100, 130, 1},
                                   LevelSeries{120, 110, 1}, LevelSeries{105.25, 105.25, 1}}) {
    Collector collector;
    ScriptedFeedback feedback;
    const LevelRunResult run =
        TraceLevels(hill.scene.tin, hill.scene.project, series, collector, feedback);
    int levels = 0;
    EXPECT_EQ(collector.contours, hill.OneByOne(series, &levels)) << series.start;
    EXPECT_EQ(run.levels, levels) << series.start;
    EXPECT_EQ(feedback.shown.size(), static_cast<std::size_t>(run.levels));
    EXPECT_FALSE(run.cancelled);
    EXPECT_TRUE(run.cutShort.empty());
  }
}

TEST(TraceLevels, ShowsEachLevelWithTheEndAndTheShareDoneBeforeIt) {
  Hill hill;
  Collector collector;
  ScriptedFeedback feedback;
  TraceLevels(hill.scene.tin, hill.scene.project, {100, 103, 1}, collector, feedback);
  EXPECT_EQ(feedback.shown,
            (std::vector<std::string>{"Z --> 100.00 / 103.00 0", "Z --> 101.00 / 103.00 25",
                                      "Z --> 102.00 / 103.00 50", "Z --> 103.00 / 103.00 75"}));
}

// The level at which Esc is seen is the last whose contours go out.
TEST(TraceLevels, CancelKeepsTheLevelsBeforeIt) {
  Hill hill;
  Collector collector;
  ScriptedFeedback feedback(3);
  const LevelRunResult run =
      TraceLevels(hill.scene.tin, hill.scene.project, {100, 130, 1}, collector, feedback);
  EXPECT_TRUE(run.cancelled);
  EXPECT_EQ(run.levels, 3);
  EXPECT_EQ(collector.contours, hill.OneByOne({100, 102, 1}));
}

// A level the interval cannot move any more is traced once and ends the run.
TEST(TraceLevels, IntervalTooSmallToMoveTheLevelEndsTheRun) {
  Hill hill;
  Collector collector;
  ScriptedFeedback feedback;
  const LevelRunResult run =
      TraceLevels(hill.scene.tin, hill.scene.project, {1e20, 2e20, 1}, collector, feedback);
  EXPECT_EQ(run.levels, 1);
  const LevelRunResult none =
      TraceLevels(hill.scene.tin, hill.scene.project,
                  {std::numeric_limits<double>::quiet_NaN(), 1, 1}, collector, feedback);
  EXPECT_EQ(none.levels, 0);
}

TEST(TraceLevels, LevelsCutShortAreReportedInOrderAndTheRunGoesOn) {
  TinScene scene;
  // 2 x 45001 points: a level crosses 45001 columns and 45000 diagonals.
  scene.WriteTriangles(Grid(scene, 2, 45001, [](int r, int) { return 100.0 + r; }));
  ASSERT_TRUE(scene.Load().ok);
  Collector collector;
  ScriptedFeedback feedback;
  const LevelRunResult run =
      TraceLevels(scene.tin, scene.project, {99.75, 101, 0.25}, collector, feedback);
  EXPECT_EQ(run.levels, 6);
  EXPECT_EQ(run.cutShort, (std::vector<CutShortLevel>{
                              {100.25, 90001}, {100.5, 90001}, {100.75, 90001}, {101, 90001}}));
  EXPECT_TRUE(collector.contours.empty());
}

}  // namespace
}  // namespace varn
