/*
 * Tests deleting points and what hangs on them, each on a ScriptedSession's project filled by
 * small helpers. DeletePoints must renumber the indices that lines and selection entries hold,
 * remove lines, symbols and regions that use a deleted point, and record one undo step that
 * restores everything. DeleteTraversePoint takes a traverse point's survey row along with it.
 * DeleteFencedOrSelected deletes either what lies inside the fence or only the selected kinds,
 * asks first when confirmation is on, and leaves what is not drawn. The last test runs the deletes
 * with a TIN loaded, where triangles go with their points.
 */
#include "commands/DeletePoints.h"

#include <gtest/gtest.h>

#include "commands/DeleteFencedOrSelected.h"
#include "commands/ProjectLimits.h"
#include "commands/UndoCommands.h"
#include "model/DefaultLayers.h"
#include "model/JournalPayload.h"
#include "tests/commands/EditedProject.h"
#include "tests/commands/ScriptedSession.h"
#include "tests/commands/TinSession.h"

namespace varn {
namespace {

using testing::AddLine;
using testing::AddNumberedPoints;
using testing::AddRegion;
using testing::AddSymbol;
using testing::ScriptedSession;

// Deleting index 5 moves every later index down one: the line from 7 to 9 now runs from 6 to 8,
// and index 6 holds the point numbered 107.
TEST(DeletePoints, LaterPointIndicesMoveDown) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 10);
  AddLine(p, 7, 9);
  DeletePoints(t.session, {5});
  EXPECT_EQ(p.PointTable.Count(), 9);
  EXPECT_EQ(p.LineTable.Load(1).start, 6);
  EXPECT_EQ(p.LineTable.Load(1).end, 8);
  EXPECT_EQ(PointNumberAt(p, 6), 107);
}

// Deleting point 3 removes the two lines, the symbol and the region that use it; the line from 1
// to 6 survives as 1 to 5.
TEST(DeletePoints, DependentsGoAndOneUndoStepRestoresAllFive) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 6);
  AddLine(p, 1, 6);
  AddLine(p, 3, 4);  // untouched, its ends lie behind the deleted point
  AddLine(p, 3, 2);
  AddSymbol(p, 3);
  AddRegion(p, {1, 3, 5});
  const Project before = p;

  DeletePoints(t.session, {3});
  EXPECT_EQ(p.PointTable.Count(), 5);
  ASSERT_EQ(p.LineTable.Count(), 1);
  EXPECT_EQ(p.LineTable.Load(1), (LineRecord{7, 1, 5, 2}));
  EXPECT_EQ(p.SymbolTable.Count(), 0);
  EXPECT_EQ(p.RegionTable.Count(), 0);

  UndoStep(t.session);
  // An empty undo journal after one UndoStep shows that the whole delete was recorded as one step.
  EXPECT_TRUE(t.session.journals.undo.Empty());
  EXPECT_EQ(std::vector(p.PointTable.Records().begin(), p.PointTable.Records().end()),
            std::vector(before.PointTable.Records().begin(), before.PointTable.Records().end()));
  ASSERT_EQ(p.LineTable.Count(), 3);
  // Restored lines come back at the end, each to the same points.
  for (int i = 1; i <= 3; ++i) {
    const LineRecord& line = p.LineTable.Load(i);
    // Restored lines are matched to the originals by id, since they come back in a different
    // order.
    const auto& was = *std::ranges::find(before.LineTable.Records(), line.id, &LineRecord::id);
    EXPECT_EQ(line, was);
  }
  EXPECT_EQ(p.SymbolTable.Load(1), before.SymbolTable.Load(1));
  EXPECT_EQ(p.RegionTable.Load(1), before.RegionTable.Load(1));

  // Redo must delete the same things again, dependents included.
  RedoStep(t.session);
  EXPECT_EQ(p.PointTable.Count(), 5);
  EXPECT_EQ(p.LineTable.Count(), 1);
  EXPECT_EQ(p.RegionTable.Count(), 0);
}

TEST(DeletePoints, SelectionEntriesFollowAndAPointListedTwiceGoesOnce) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 5);
  const int line = AddLine(p, 1, 2);
  t.session.selection.Add({EntityKind::Line, line, p.LineTable.Load(line).id});
  t.session.selection.Add({EntityKind::Point, 4, 4});
  // Point 2 listed twice is deleted once, so the count drops from 5 to 4; the line entry leaves
  // the selection, and the point entry at index 4 moves to 3.
  DeletePoints(t.session, {2, 2});
  EXPECT_EQ(p.PointTable.Count(), 4);
  EXPECT_FALSE(t.session.selection.Contains(EntityKind::Line, line));
  EXPECT_TRUE(t.session.selection.Contains(EntityKind::Point, 3));
}

TEST(DeleteTraversePoint, TakesItsSurveyRowAndRenumbersTheOthers) {
  ScriptedSession t;
  Project& p = t.session.project;
  for (const char* name : {"P1", "P2", "P3"}) p.TraverseTable.Append({.id = 1, .name = name});
  std::vector<RsRecord> rows;
  // Row i carries i in its second byte, the index of its traverse point, so the check below shows
  // the renumbering.
  for (std::uint8_t i : {1, 2, 3}) rows.push_back(RsRecord{{{11, i, 0, 0, 0, 0, 0, 0, 0}}});
  p.RsTable.Assign(rows);
  const Project before = p;
  DeleteTraversePoint(t.session, 2, true);
  ASSERT_EQ(p.TraverseTable.Count(), 2);
  EXPECT_EQ(p.TraverseTable.Load(2).name, "P3");
  ASSERT_EQ(p.RsTable.Count(), 2);
  // The row that belonged to P3 now sits at 2 and names index 2.
  EXPECT_EQ(p.RsTable.Load(2).bytes[1], 2);

  UndoStep(t.session);
  ASSERT_EQ(p.TraverseTable.Count(), 3);
  ASSERT_EQ(p.RsTable.Count(), 3);
  // Both come back where they were, the row to its point found by name.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(p.TraverseTable.Load(i), before.TraverseTable.Load(i)) << i;
    EXPECT_EQ(p.RsTable.Load(i), before.RsTable.Load(i)) << i;
  }
}

TEST(DeleteFencedOrSelected, AsksDeletesInsideAndEmptiesTheSelection) {
  // The scripted answer yes confirms the deletion question.
  ScriptedSession t("answer yes\n");
  Project& p = t.session.project;
  p.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, true);
  AddNumberedPoints(p, 6);  // point i at northing i, easting 2i
  AddLine(p, 1, 6);
  AddLine(p, 2, 3);
  t.session.fence.Assign({{3, 1.5}, {7, 1.5}, {7, 3.5}, {3, 3.5}, {3, 1.5}});
  t.session.fence.FenceBounds();

  DeleteFencedOrSelected(t.session);
  EXPECT_NE(t.Transcript().find("question: Çit içindeki veya Seçilen bilgiler tamamen silinecek !"),
            std::string::npos);
  // Two points and one of the two lines lie inside the fence, and the selection is emptied.
  EXPECT_EQ(p.PointTable.Count(), 4);
  EXPECT_EQ(p.LineTable.Count(), 1);
  EXPECT_TRUE(t.session.selection.Empty());

  UndoStep(t.session);
  EXPECT_EQ(p.PointTable.Count(), 6);
  EXPECT_EQ(p.LineTable.Count(), 2);
}

TEST(DeleteFencedOrSelected, SelectedKindsOnlyAndNoMeansNothing) {
  // Answering no while confirmation is on must delete nothing.
  ScriptedSession t("answer no\n");
  Project& p = t.session.project;
  p.LayerTable.Assign(DefaultLayers());
  p.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, true);
  AddNumberedPoints(p, 3);
  const int line = AddLine(p, 1, 2);
  t.session.selection.Add({EntityKind::Line, line, p.LineTable.Load(line).id});
  DeleteFencedOrSelected(t.session);
  EXPECT_EQ(p.LineTable.Count(), 1);

  // With confirmation off, only the selected kind goes: the line, while its points stay.
  p.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, false);
  DeleteFencedOrSelected(t.session);
  EXPECT_EQ(p.LineTable.Count(), 0);
  EXPECT_EQ(p.PointTable.Count(), 3);
}

TEST(DeleteFencedOrSelected, WhatIsNotDrawnStays) {
  ScriptedSession t;
  Project& p = t.session.project;
  p.LayerTable.Assign(DefaultLayers());
  p.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, false);
  // The text lies inside the fence; whether it goes depends only on whether texts are drawn.
  p.TextTable.Append(TextRecord{.id = 8, .x = 2.5, .y = 5, .layer = 1, .text = "gizli"});
  t.session.fence.Assign({{3, 1.5}, {7, 1.5}, {7, 3.5}, {3, 3.5}, {3, 1.5}});
  t.session.fence.FenceBounds();

  p.Parameters.SetFlag(ProjectParameters::kDrawTexts, false);
  DeleteFencedOrSelected(t.session);
  EXPECT_EQ(p.TextTable.Count(), 1);
  // With texts not drawn, the transcript has no "Yazılar..." line, so texts were not even walked.
  EXPECT_EQ(t.Transcript().find("Yazılar..."), std::string::npos);

  p.Parameters.SetFlag(ProjectParameters::kDrawTexts, true);
  DeleteFencedOrSelected(t.session);
  EXPECT_EQ(p.TextTable.Count(), 0);
}

// Traverse points are drawn as marks while the marks are on, even with their
// own switch off; what is drawn goes with the fence.
TEST(DeleteFencedOrSelected, TraversePointsGoWhenDrawnAsMarks) {
  const struct {
    bool traverseSwitch, marks, deleted;
  } cases[] = {{false, true, true}, {true, false, true}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.traverseSwitch << c.marks);
    ScriptedSession t;
    Project& p = t.session.project;
    p.LayerTable.Assign(DefaultLayers());
    p.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, false);
    p.Parameters.SetFlag(ProjectParameters::kDrawTraversePoints, c.traverseSwitch);
    p.Parameters.SetFlag(ProjectParameters::kDrawPointMarkers, c.marks);
    p.TraverseTable.Append(SurveyPointRecord{.id = 9, .name = "P1", .layer = 1, .x = 2.5, .y = 5});
    t.session.fence.Assign({{3, 1.5}, {7, 1.5}, {7, 3.5}, {3, 3.5}, {3, 1.5}});
    t.session.fence.FenceBounds();
    // The delete runs through the command dispatch, as the user would start it.
    SelectCommand(t.session, kDeleteCommand);
    EXPECT_EQ(p.TraverseTable.Count(), c.deleted ? 0 : 1);
  }
}

TEST(DeletePoints, GoWithTheirTrianglesWhileATerrainModelIsLoaded) {
  testing::TinSession s("", [](TinScene& scene) { return scene.Square(); });
  DeletePoints(s.t.session, {1, 2});
  // Deleting outside the limits takes the rest.
  DeleteOutsideLimits(s.t.session, LimitsBox{1e6, 2e6, 1e6, 2e6, 0, 1});
  EXPECT_EQ(s.t.Transcript().find("silinemez"), std::string::npos);
  EXPECT_EQ(s.ProjectData().PointTable.Count(), 0);
  // With no points left, the TIN must still be sound and reload from its files.
  s.ExpectSoundAndReloadable();
}

}  // namespace
}  // namespace varn
