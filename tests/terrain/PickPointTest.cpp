#include <gtest/gtest.h>

#include "model/Project.h"
#include "model/ViewRecord.h"
#include "terrain/PickPoint.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

// Ten pixels to the metre, the world origin at the bottom-left corner of a
// 1000-pixel-high window, and a pick aperture of 5 pixels: half a metre.
struct PickScene {
  PickScene() {
    project.Parameters.raw.Set(ProjectParameters::kPickBoxSize, 5);
    view.Scale = 10;
    view.ClientWidth = 1000;
    view.ClientHeight = 1000;
  }
  void Add(std::int32_t number, double x, double y) {
    project.PointTable.Append(PointRecord{.number = number, .x = x, .y = y});
    tin.TinPointCount = project.PointTable.Count();
  }
  std::optional<int> PickAt(double y, double x) {
    const ScreenPoint mouse = WorldToScreen(view, y, x);
    view.MouseX = mouse.x;
    view.MouseY = mouse.y;
    return PickPoint(project, tin, view,
                     project.Parameters.raw.Get(ProjectParameters::kPickBoxSize));
  }

  Project project;
  TinStore tin{project};
  ViewRecord view;
};

TEST(PickPoint, TheFirstPointInsideTheBoxWinsNotTheNearest) {
  PickScene s;
  s.Add(1, 10.0, 10.0);
  s.Add(2, 10.3, 10.3);
  s.Add(3, 10.2, 10.2);
  EXPECT_EQ(s.PickAt(10.2, 10.2), 1);
  EXPECT_EQ(s.project.CurrentPoint.number, 1);
  // The box is open: at half a metre the first point lies on its edge.
  EXPECT_EQ(s.PickAt(10.5, 10.5), 2);
  EXPECT_EQ(s.PickAt(10.4, 10.4), 1);
  EXPECT_EQ(s.PickAt(20, 20), std::nullopt);
  EXPECT_EQ(s.project.CurrentPoint.number, 1);
}

TEST(PickPoint, ReachesThePointsOfTheTinBeyondTheProjectsOwn) {
  PickScene s;
  s.Add(1, 0, 0);
  s.Add(2, 50, 50);
  s.project.PointTable.SetCount(1);  // point 2 as the TIN keeps a named point
  EXPECT_EQ(s.PickAt(50, 50), 2);
  s.tin.TinPointCount = 1;
  EXPECT_EQ(s.PickAt(50, 50), std::nullopt);
}

}  // namespace
}  // namespace varn
