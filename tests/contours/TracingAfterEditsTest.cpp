/*
 * Checks that the elevation spans a TIN keeps per triangle follow every edit. An edge swap, a
 * raised point, cancelling and restoring triangles, and a point insertion are applied in turn.
 * After them, both the spans and a whole contour run must equal those of the same triangles loaded
 * afresh from the project file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GridTin.h"
#include "contours/ContourTracer.h"
#include "terrain/ForceEdges.h"
#include "terrain/InsertPoint.h"
#include "terrain/TriangleState.h"

namespace varn {
namespace {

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

std::vector<Traced> TraceRun(TinStore& tin, const Project& project) {
  ContourTracer tracer(tin, project);
  Collector collector;
  // A quarter metre is exact in binary, so the 57 levels from 94 to 108 carry no drift and the
  // runs compare level for level.
  for (double level = 94; level <= 108; level += 0.25) tracer.TraceLevel(level, collector);
  return collector.contours;
}

constexpr int kRows = 8;
constexpr int kColumns = 9;
int PointAt(int r, int c) {
  return r * kColumns + c + 1;  // number and point-table index alike
}

// The spans the TIN keeps between runs must follow every edit, so that a run
// after edits gives what a run on the same triangles loaded afresh gives.
TEST(TracingAfterEdits, GivesTheContoursOfTheTinLoadedAfresh) {
  TinScene scene;
  const auto triangles = testing::Grid(scene, kRows, kColumns, [](int r, int c) {
    return std::round((100.0 + 4 * std::sin(r * 0.6) + 3 * std::cos(c * 0.8 + r * 0.2)) * 4) / 4;
  });
  scene.AddPoint(1000, 24, 36, 108.5);  // inside cell (2, 3), inserted below
  scene.WriteTriangles(triangles);
  ASSERT_TRUE(scene.Load().ok);
  TinStore& tin = scene.tin;
  Project& project = scene.project;
  const std::vector<Traced> before = TraceRun(tin, project);

  // The other diagonal of cell (3, 4): an edge swap.
  const std::int32_t chain[] = {PointAt(4, 4), PointAt(3, 5)};
  // Forcing the chain between these two points replaces the cell's own diagonal with its other
  // one.
  ASSERT_TRUE(ForceEdges(tin, project, chain, [](std::string_view) {}));
  const int raised = PointAt(5, 2);
  PointRecord point = project.PointTable.Slot(raised);
  point.z += 3.75;
  tin.ChangePoint(raised, point);
  // Cancelling 20 and then restoring it must leave its span as before, while 33 stays cancelled.
  WriteCancelled(tin, 20, true);
  WriteCancelled(tin, 33, true);
  WriteCancelled(tin, 20, false);
  // Inserts the point whose table slot follows the last grid point. A result of 0 counts as
  // failure.
  ASSERT_NE(InsertPointIntoTin(tin, PointAt(kRows - 1, kColumns - 1) + 1, project), 0);
  ASSERT_EQ(tin.Validate(), std::vector<std::string>{});
  const std::vector<Traced> edited = TraceRun(tin, project);

  TinStore fresh(project);
  ASSERT_TRUE(fresh.LoadTin(scene.ProjectPath(), [](std::string_view) { return false; }).ok);
  ASSERT_EQ(fresh.TriangleCount(), tin.TriangleCount());
  for (int t = 1; t <= tin.TriangleCount(); ++t) {
    // Spans are compared triangle by triangle before the contours, so a stale span is reported by
    // its triangle number.
    EXPECT_EQ(tin.TriangleSpan(t), fresh.TriangleSpan(t)) << t;
  }
  EXPECT_EQ(edited, TraceRun(fresh, project));
  // The edits must change the contours; otherwise matching the fresh load would prove nothing.
  EXPECT_NE(edited, before);
}

}  // namespace
}  // namespace varn
