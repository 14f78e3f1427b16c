/*
 * Checks layer reassignment across points, lines, texts and polyline elements. The fixture has one
 * switched-off layer and a fence around three points. ChangeLayers gets a request with the old and
 * new layer numbers, the record kinds to change and an all-layers flag. A selection for a kind,
 * the fence and its mode decide which records move. Each call records one undo step. The dialog
 * fields are checked by ReadLayerChangeValues, and the full command runs from a script through the
 * dispatcher.
 */
#include "commands/LayerChange.h"

#include <gtest/gtest.h>

#include "commands/Dispatcher.h"
#include "commands/ScriptRunner.h"
#include "commands/UndoCommands.h"
#include "model/DefaultLayers.h"
#include "tests/commands/EditedProject.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::AddLine;
using testing::AddNumberedPoints;
using testing::ScriptedSession;

// Points 101..106 at northing i, easting 2i on layer 2 (point 6 on layer 4,
// which is off); lines 1-2, 2-6, 5-6 and a text on layer 2; a polyline
// through the points 1..3 on layer 2. The fence encloses points 1..3.
void Fixture(Session& session) {
  Project& p = session.project;
  p.LayerTable.Assign(DefaultLayers());
  // Layer 4 is switched off, so point 6, moved onto it, tests that an all-layers change skips
  // records on layers that are off.
  p.LayerTable.Edit(4).SwitchOff();
  AddNumberedPoints(p, 6);
  p.PointTable.Edit(6).layer = 4;
  AddLine(p, 1, 2);
  AddLine(p, 2, 6);
  AddLine(p, 5, 6);
  // Each record is built in the project's CurrentText or CurrentElement, then stored by AddText or
  // AddElement.
  p.CurrentText = TextRecord{};
  p.CurrentText.text = "YOL";
  p.CurrentText.x = 1;
  p.CurrentText.y = 2;
  p.AddText();
  ElementRecord header;
  // The element table holds the header first and then its two vertices. The polyline test reads
  // the expected lists in that order.
  header.kind = ElementRecord::kPolylineHeader;
  header.x = 3;
  header.y = 0;
  header.shape.Set(ElementRecord::kCurveType, 1.0);
  p.CurrentElement = header;
  p.AddElement();
  for (int i = 0; i < 2; ++i) {
    ElementRecord v;
    v.kind = ElementRecord::kPolylineVertex;
    v.x = 1 + 2 * i;
    v.y = 2 + 4 * i;
    v.shape.Set(ElementRecord::kX2, 2.0);
    v.shape.Set(ElementRecord::kY2, 4.0);
    p.CurrentElement = v;
    p.AddElement();
  }
  session.fence.Assign({{0, 0}, {0, 3.5}, {7, 3.5}, {7, 0}, {0, 0}});
  session.fence.FenceBounds();
  session.fence.Mode = FenceMode::Inside;
}

// Collects the layer of each record in table order, so an expected list maps record 1, 2, 3 to
// positions 0, 1, 2.
template <class Table>
std::vector<int> LayersOf(const Table& table) {
  std::vector<int> layers;
  for (const auto& r : table.Records()) layers.push_back(r.layer);
  return layers;
}

LayerChangeRequest Request(int oldLayer, int newLayer) {
  LayerChangeRequest r;
  r.oldLayer = oldLayer;
  r.newLayer = newLayer;
  return r;
}

// With the fence cleared, old layer 0 and allOn make every point a candidate. Points 1..5 go to 9,
// and point 6 stays on the off layer 4.
TEST(ChangeLayers, StarMovesWhatIsOnSwitchedOnLayers) {
  ScriptedSession t;
  Fixture(t.session);
  t.session.fence.Clear();
  LayerChangeRequest r = Request(0, 9);
  r.allOn = true;
  r.kinds.points = true;
  ChangeLayers(t.session, r);
  EXPECT_EQ(LayersOf(t.session.project.PointTable), (std::vector<int>{9, 9, 9, 9, 9, 4}));
  EXPECT_NE(t.Transcript().find("redraw: all"), std::string::npos);
}

TEST(ChangeLayers, ASelectionNarrowsItsKindOnly) {
  ScriptedSession t;
  Fixture(t.session);
  Project& p = t.session.project;
  t.session.selection.Add({EntityKind::Line, 1, p.LineTable.Load(1).id});
  t.session.selection.Add({EntityKind::Line, 3, p.LineTable.Load(3).id});
  LayerChangeRequest r = Request(2, 5);
  r.kinds.lines = true;
  r.kinds.texts = true;
  ChangeLayers(t.session, r);
  EXPECT_EQ(LayersOf(p.LineTable), (std::vector<int>{5, 2, 5}));
  EXPECT_EQ(p.TextTable.Load(1)->layer, 5);
}

// Old and new layer are equal, so no value changes. The call must still leave an undo step.
TEST(ChangeLayers, SameLayerStillMakesAnUndoStep) {
  ScriptedSession t;
  Fixture(t.session);
  t.session.fence.Clear();
  LayerChangeRequest r = Request(2, 2);
  r.kinds.lines = true;
  ChangeLayers(t.session, r);
  EXPECT_EQ(LayersOf(t.session.project.LineTable), (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(t.session.journals.undo.Empty());
}

// Without a fence only the header moves (6, 2, 2). With the fence, both vertices follow as well
// (6, 6, 6).
TEST(ChangeLayers, PolylineVerticesFollowOnlyInTheFence) {
  for (const bool fenced : {false, true}) {
    ScriptedSession t;
    Fixture(t.session);
    if (!fenced) t.session.fence.Clear();
    LayerChangeRequest r = Request(2, 6);
    r.kinds.polylines = true;
    ChangeLayers(t.session, r);
    const std::vector<int> expected =
        fenced ? std::vector<int>{6, 6, 6} : std::vector<int>{6, 2, 2};
    EXPECT_EQ(LayersOf(t.session.project.ElementTable), expected) << fenced;
  }
}

TEST(ChangeLayers, FenceModeDecidesForLinesAndOneUndoTakesAllBack) {
  const struct {
    FenceMode mode;
    std::vector<int> lines;
  } cases[] = {{FenceMode::Inside, {7, 2, 2}}, {FenceMode::Cover, {7, 7, 2}}};
  for (const auto& c : cases) {
    ScriptedSession t;
    Fixture(t.session);
    t.session.fence.Mode = c.mode;
    LayerChangeRequest r = Request(2, 7);
    r.kinds.lines = true;
    r.kinds.points = true;
    ChangeLayers(t.session, r);
    EXPECT_EQ(LayersOf(t.session.project.LineTable), c.lines);
    EXPECT_EQ(LayersOf(t.session.project.PointTable), (std::vector<int>{7, 7, 7, 2, 2, 4}));
    UndoStep(t.session);
    EXPECT_EQ(LayersOf(t.session.project.LineTable), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(LayersOf(t.session.project.PointTable), (std::vector<int>{2, 2, 2, 2, 2, 4}));
  }
}

// "*" is accepted for the old layer and rejected for the new one. 0, text that is not a number,
// and 101 above the maximum of 100 are refused. A request is built only when the message is empty.
TEST(LayerChangeFields, NumbersAreChecked) {
  const struct {
    const char* oldText;
    const char* newText;
    const char* message;
  } cases[] = {
      {"2", "3", ""},
      {"*", "3", ""},
      {"0", "3", "Eski Tabaka No Hatalı !"},
      {"x", "3", "Eski Tabaka No Hatalı !"},
      {"2", "101", "Yeni Tabaka No Hatalı !"},
      {"2", "*", "Yeni Tabaka No Hatalı !"},
  };
  for (const auto& c : cases) {
    DialogValues values = LayerChangeValues();
    for (auto& [name, text] : values) {
      if (name == "edEtno") text = c.oldText;
      if (name == "edYtno") text = c.newText;
    }
    const LayerChangeFields fields = ReadLayerChangeValues(values, 100);
    EXPECT_EQ(fields.message, c.message) << c.oldText << " " << c.newText;
    EXPECT_EQ(fields.request.has_value(), std::string(c.message).empty());
  }
  EXPECT_FALSE(LayerFieldValid("*", 100));
  // The maximum is inclusive: 100 passes with a limit of 100.
  EXPECT_TRUE(LayerFieldValid("100", 100));
}

TEST(LayerChangeCommand, AScriptMovesFencedLinesAndUndoes) {
  ScriptedSession t("command 10209\nset cbHat 1\nset edEtno 2\nset edYtno 8\ndialog ok\n");
  Fixture(t.session);
  t.session.fence.Mode = FenceMode::Cover;
  EXPECT_TRUE(RunScript(t.session, t.port, t.transcript, {})) << t.Transcript();
  EXPECT_EQ(LayersOf(t.session.project.LineTable), (std::vector<int>{8, 8, 2}));
  SelectCommand(t.session, kUndoCommand);
  EXPECT_EQ(LayersOf(t.session.project.LineTable), (std::vector<int>{2, 2, 2}));
}

// New layer 0 fails the check, so no line changes and no undo step is recorded.
TEST(LayerChangeCommand, AWrongNumberChangesNothing) {
  ScriptedSession t("set cbHat 1\nset edEtno 2\nset edYtno 0\ndialog ok\n");
  Fixture(t.session);
  SelectCommand(t.session, kLayerChangeCommand);
  EXPECT_EQ(LayersOf(t.session.project.LineTable), (std::vector<int>{2, 2, 2}));
  EXPECT_NE(t.Transcript().find("message: Yeni Tabaka No Hatalı !"), std::string::npos);
  EXPECT_TRUE(t.session.journals.undo.Empty());
}

}  // namespace
}  // namespace varn
