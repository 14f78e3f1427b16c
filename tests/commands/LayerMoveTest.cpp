/*
 * Checks the command that moves lines caught by the fence onto the active layer, plus delete, undo
 * and redo through the dispatcher. LinesAndFence builds three lines on layer 2, makes layer 3
 * active and puts a fence over points 1..3. Layers reads each line's layer in table order, so
 * every outcome reads as one layer per line.
 */
#include "commands/LayerMove.h"

#include <gtest/gtest.h>

#include "commands/Dispatcher.h"
#include "commands/UndoCommands.h"
#include "model/LayerRecord.h"
#include "tests/commands/EditedProject.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::AddLine;
using testing::AddNumberedPoints;
using testing::ScriptedSession;

// Points 1..6 at northing i, easting 2i on layer 2; layers 1..3 switched on;
// lines 1-2 (inside), 2-6 (one end inside), 5-6 (outside); fence around 1..3.
void LinesAndFence(Session& session, FenceMode mode) {
  Project& p = session.project;
  std::vector<LayerRecord> layers(3);
  for (int i = 0; i < 3; ++i) layers[static_cast<std::size_t>(i)].number = i + 1;
  p.LayerTable.Assign(layers);
  AddNumberedPoints(p, 6);
  AddLine(p, 1, 2);
  AddLine(p, 2, 6);
  AddLine(p, 5, 6);
  p.SetActiveLayer(3);
  // Points 1..3, with northing up to 3 and easting up to 6, fall inside this closed outline;
  // points 4..6 lie outside it.
  session.fence.Assign({{0, 0}, {0, 3.5}, {7, 3.5}, {7, 0}, {0, 0}});
  session.fence.FenceBounds();
  session.fence.Mode = mode;
}

std::vector<int> Layers(const Project& p) {
  std::vector<int> layers;
  for (const LineRecord& line : p.LineTable.Records()) layers.push_back(line.layer);
  return layers;
}

TEST(MoveFencedLinesToActiveLayer, ModeDecidesAndOneUndoStepTakesItBack) {
  const struct {
    FenceMode mode;
    std::vector<int> layers;
  } cases[] = {
      {FenceMode::Inside, {3, 2, 2}},
      {FenceMode::Cut, {3, 2, 2}},
      {FenceMode::Cover, {3, 3, 2}},
  };
  for (const auto& c : cases) {
    ScriptedSession t("answer yes\n");
    LinesAndFence(t.session, c.mode);
    MoveFencedLinesToActiveLayer(t.session);
    EXPECT_EQ(Layers(t.session.project), c.layers);
    UndoStep(t.session);
    EXPECT_EQ(Layers(t.session.project), (std::vector<int>{2, 2, 2}));
  }
}

TEST(MoveFencedLinesToActiveLayer, NoMovesNothing) {
  // The no answer must leave the lines alone and record nothing in the undo journal.
  ScriptedSession t("answer no\n");
  LinesAndFence(t.session, FenceMode::Cover);
  MoveFencedLinesToActiveLayer(t.session);
  EXPECT_EQ(Layers(t.session.project), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(t.session.journals.undo.Empty());
}

TEST(EditCommands, ScriptDeletesUndoesAndRedoes) {
  ScriptedSession t("answer yes\n");
  LinesAndFence(t.session, FenceMode::Inside);
  t.session.project.Parameters.SetFlag(ProjectParameters::kConfirmEnabled, true);
  SelectCommand(t.session, kDeleteCommand);
  EXPECT_EQ(t.session.project.PointTable.Count(), 3);
  EXPECT_EQ(t.session.project.LineTable.Count(), 1);
  SelectCommand(t.session, kUndoCommand);
  EXPECT_EQ(t.session.project.PointTable.Count(), 6);
  EXPECT_EQ(t.session.project.LineTable.Count(), 3);
  SelectCommand(t.session, kRedoCommand);
  EXPECT_EQ(t.session.project.LineTable.Count(), 1);
}

}  // namespace
}  // namespace varn
