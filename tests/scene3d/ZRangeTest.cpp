#include <gtest/gtest.h>

#include "scene3d/ZRange.h"

namespace varn {
namespace {

const PlanExtent kExtent{.minX = 0, .minY = 0, .maxX = 100, .maxY = 100};

void AddPoint(Project& p, std::int32_t number, double x, double y, double z) {
  p.PointTable.Append(PointRecord{.id = number, .number = number, .x = x, .y = y, .z = z});
}

TEST(ZRange, AllElevationsZeroGiveZeroTo500) {
  Project project;
  AddPoint(project, 1, 10, 10, 0);
  AddPoint(project, 2, 20, 20, 0);
  EXPECT_EQ(ComputeZRange(project, kExtent), (ZRange{0, 500}));
  EXPECT_EQ(ComputeZRange(Project{}, kExtent), (ZRange{0, 500}));
}

TEST(ZRange, OnlyElevationsStrictlyInsideAndBelow8000Count) {
  Project project;
  AddPoint(project, 1, 10, 10, 120);
  AddPoint(project, 2, 20, 20, 80);
  AddPoint(project, 3, 0, 50, 10);      // on the edge
  AddPoint(project, 4, 50, 100, 5);     // on the edge
  AddPoint(project, 5, 150, 50, 1);     // outside
  AddPoint(project, 6, 50, 50, 8000);   // "no elevation"
  AddPoint(project, 7, 50, 50, -12.5);  // below sea level is an elevation
  EXPECT_EQ(ComputeZRange(project, kExtent), (ZRange{-12.5, 120}));
}

TEST(ZRange, ElementsCountByTheirReferencePoint) {
  Project project;
  AddPoint(project, 1, 10, 10, 100);
  const auto element = [&](std::uint16_t kind, double x, double y, double z) {
    project.ElementTable.Append(ElementRecord{.kind = kind, .x = x, .y = y, .z = z});
  };
  element(ElementRecord::kLine, 50, 50, 300);
  element(ElementRecord::kCircle, 50, 50, 40);
  element(ElementRecord::kArc, 50, 50, 310);
  // A line string counts by its first vertex, in the record after its header.
  element(ElementRecord::kPolylineHeader, 2, 1, 1000);
  element(ElementRecord::kPolylineVertex, 60, 60, 20);
  element(ElementRecord::kClothoid, 50, 50, 5000);  // not one of the four kinds
  EXPECT_EQ(ComputeZRange(project, kExtent), (ZRange{20, 310}));
}

}  // namespace
}  // namespace varn
