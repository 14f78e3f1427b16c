#include "commands/Selection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/Dispatcher.h"
#include "commands/ScriptPort.h"
#include "commands/SelectionListing.h"
#include "commands/Session.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using P = ProjectParameters;

// The script's port, noting how many fence vertices each redraw would draw.
class WatchedPort : public ScriptPort {
 public:
  using ScriptPort::ScriptPort;
  void Redraw(RedrawScope scope) override {
    if (session) fencesDrawn.push_back(session->fence.FenceCount());
    ScriptPort::Redraw(scope);
  }
  const Session* session = nullptr;
  std::vector<int> fencesDrawn;
};

// A 100 m square plan in the script's 1000 x 800 window, with points 1..3,
// a line from point 1 to point 2 and one switched-on layer.
struct SelectionScene {
  explicit SelectionScene(const std::string& script = "")
      : port(testing::Lines(script), transcript, &progress), session(port) {
    port.session = &session;
    Project& project = session.project;
    project.LayerTable.Assign({LayerRecord{.number = 1, .name = "A"}});
    AddPoint(101, 20, 20);
    AddPoint(102, 60, 60);
    AddPoint(103, 80, 20);
    project.LineTable.Append(LineRecord{.id = 501, .start = 1, .end = 2, .layer = 1});
    project.Parameters.SetFlag(P::kDrawPointNumbers, true);
    project.Parameters.SetFlag(P::kDrawLines, true);
    project.Parameters.raw.Set(P::kPickBoxSize, std::int16_t{5});
    ProjectLimits limits;
    limits.FullXMax = 100;
    limits.FullYMax = 100;
    port.SetView(limits, 1);
  }

  void AddPoint(std::int32_t id, double y, double x) {
    session.project.PointTable.Append(
        PointRecord{.id = id, .layer = 1, .number = id, .x = x, .y = y});
  }

  ScreenPoint Pixel(double y, double x) { return WorldToScreen(port.ActiveView(), y, x); }

  // A band between two plan positions, dragged from the first to the second.
  void Band(WorldPoint from, WorldPoint to) {
    const ScreenPoint a = Pixel(from.y, from.x);
    const ScreenPoint b = Pixel(to.y, to.x);
    SelectByBand(session, port.ActiveView(), {a.x, a.y, b.x, b.y});
  }

  std::ostringstream transcript;
  std::ostringstream progress;
  WatchedPort port;
  Session session;
};

TEST(SelectByBand, DirectionDecidesWhetherATouchedLineCounts) {
  // The band holds point 1 only; the line leaves it toward point 2.
  const struct {
    WorldPoint from, to;
    bool lineSelected;
  } cases[] = {{{10, 10}, {30, 30}, false}, {{30, 30}, {10, 10}, true}};
  for (const auto& c : cases) {
    SelectionScene s;
    s.session.fenceOptions.SetKinds({false, false, false, true});
    s.Band(c.from, c.to);
    EXPECT_EQ(s.session.selection.Contains(EntityKind::Line, 1), c.lineSelected);
    EXPECT_EQ(s.session.selection.Count(), c.lineSelected ? 1 : 0);
    // The band never becomes the fence: no redraw draws it in the fence's
    // colour (which stayed on the plan), no fence remains.
    EXPECT_EQ(s.port.fencesDrawn, std::vector<int>{0});
    EXPECT_FALSE(s.session.fence.Defined());
    EXPECT_EQ(s.session.fence.Mode, FenceMode::Inside);
  }
}

TEST(SelectByBand, SelectsNothingUntilKindsAreChosenAndAddsToTheSelection) {
  SelectionScene s;
  s.Band({0, 0}, {100, 100});
  EXPECT_TRUE(s.session.selection.Empty());
  s.session.fenceOptions.Set(FenceKind::Point, true);
  s.Band({10, 10}, {30, 30});
  s.Band({70, 10}, {90, 30});
  EXPECT_EQ(s.session.selection.CountOf(SelectionGroup::Points), 2);
  EXPECT_TRUE(s.session.selection.Contains(EntityKind::Point, 3));
  EXPECT_FALSE(s.session.fenceOptions.FenceSelects);
}

TEST(SelectByFence, OnlyKindsDrawnAndLayersOn) {
  SelectionScene s;
  s.session.fenceOptions.SetKinds({true, false, false, true});
  s.session.fence.Assign({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
  SelectByFence(s.session, true);
  EXPECT_EQ(s.session.selection.Count(), 4);
  // Lines off on screen are not taken; neither are points on a layer that is off.
  s.session.project.Parameters.SetFlag(P::kDrawLines, false);
  s.session.project.Parameters.SetFlag(P::kPointsFollowLayers, true);
  s.session.project.PointTable.Edit(3).layer = 2;
  SelectByFence(s.session, true);
  EXPECT_EQ(s.session.selection.Count(), 2);
  EXPECT_EQ(s.session.selection.CountOf(SelectionGroup::Lines), 0);
}

TEST(PickSelect, ClickingASelectedPointAgainRemovesIt) {
  SelectionScene s("move 20 20\nmove 40 40\n");
  s.port.WaitInput();
  ASSERT_TRUE(PickSelect(s.session));
  EXPECT_TRUE(s.session.selection.Contains(EntityKind::Point, 1));
  PickSelect(s.session);
  EXPECT_TRUE(s.session.selection.Empty());
  // Halfway along the line, away from every point: the line.
  s.port.WaitInput();
  const std::optional<SelectionEntry> line = PickSelect(s.session);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->kind, EntityKind::Line);
  EXPECT_EQ(s.progress.str(), "Nokta :101 0%\nNokta :101 0%\nHat :501 0%\n");
}

TEST(FencedOrSelected, SelectionOfTheKindWinsOverTheFence) {
  SelectionScene s;
  s.session.fence.Assign({{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 0}});
  EXPECT_TRUE(FencedOrSelected(s.session, EntityKind::Point, 101, 20, 20));
  EXPECT_FALSE(FencedOrSelected(s.session, EntityKind::Point, 103, 20, 80));
  s.session.selection.Add({EntityKind::Point, 3, 103});
  EXPECT_FALSE(FencedOrSelected(s.session, EntityKind::Point, 101, 20, 20));
  EXPECT_TRUE(FencedOrSelected(s.session, EntityKind::Point, 103, 20, 80));
  // Another kind group still goes by the fence.
  EXPECT_TRUE(FencedOrSelected(s.session, EntityKind::Line, 501, 20, 20));
}

TEST(FencedOrSelected, BoundingBoxToleranceBeforeTheRayTest) {
  // 0.00005 south of the square's box the ray test still runs and, its ray
  // moved onto the square, counts the point in; 0.0002 south is out at once.
  SelectionScene s;
  s.session.fence.Assign({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  EXPECT_TRUE(FencedOrSelected(s.session, EntityKind::Point, 1, -0.00005, 5));
  EXPECT_FALSE(FencedOrSelected(s.session, EntityKind::Point, 1, -0.0002, 5));
}

TEST(DrawFence, FinishedFenceSelectsAndEscClearsTheSelection) {
  SelectionScene s("click 10 10\nclick 40 40\n");
  s.session.fenceOptions.SetKinds({true});
  SelectCommand(s.session, 10215);
  EXPECT_EQ(s.session.selection.Count(), 1);
  SelectionScene esc("click 10 10\nkey Esc\n");
  esc.session.selection.Add({EntityKind::Point, 2, 102});
  SelectCommand(esc.session, 10215);
  EXPECT_TRUE(esc.session.selection.Empty());
}

TEST(DrawFence, ACircleElementUnderTheFirstClickBecomesTheFence) {
  SelectionScene s("click 50 60\n");
  Project& project = s.session.project;
  project.Parameters.SetFlag(P::kDrawCircles, true);
  ElementRecord circle{.id = 7, .kind = ElementRecord::kCircle, .layer = 1, .x = 50, .y = 50};
  circle.shape.Set(ElementRecord::kCircleRadius, 10.0);
  project.ElementTable.Append(circle);
  SelectCommand(s.session, 10216);
  EXPECT_EQ(s.session.fence.FenceCount(), 22);
  EXPECT_TRUE(FenceContains(s.session.fence, 50, 50));
  EXPECT_FALSE(FenceContains(s.session.fence, 50, 61));
}

TEST(SelectionListing, KindNumberAndPositionPerLine) {
  SelectionScene s;
  s.session.selection.Add({EntityKind::Point, 2, 102});
  s.session.selection.Add({EntityKind::Line, 1, 501});
  s.session.selection.Add({EntityKind::Line, 7, 999});  // gone from its table
  EXPECT_EQ(SelectionListing(s.session.project, s.session.selection),
            "Nokta\t102\t60.000\t60.000\r\nHat\t501\t20.000\t20.000\r\n");
}

}  // namespace
}  // namespace varn
