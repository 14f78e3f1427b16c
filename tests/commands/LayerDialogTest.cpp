/*
 * Drives the layer dialog (command 19120) through scripted sessions and checks the project's layer
 * table afterwards. HundredLayers loads DefaultLayers with layer 1 active, and a case may then
 * switch some layers off. OffLayers reads back which layers are off, so each case states its
 * outcome as a list of layer numbers. Scripts set dialog controls by name and end with ok, cancel
 * or draw. Refused input shows a message and brings the dialog back, which is why the list cases
 * finish with an extra cancel.
 */
#include "commands/LayerDialog.h"

#include <gtest/gtest.h>

#include "commands/ScriptRunner.h"
#include "model/DefaultLayers.h"
#include "model/LayerTableEdit.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::ScriptedSession;

void HundredLayers(Session& session) {
  session.project.LayerTable.Assign(DefaultLayers());
  session.project.SetActiveLayer(1);
  session.project.ProjectOpen = true;
}

// Layer numbers here are 1-based table positions, gathered in ascending order, so expected lists
// must be written sorted.
std::vector<int> OffLayers(const Project& p) {
  std::vector<int> off;
  for (int k = 1; k <= p.LayerTable.Count(); ++k) {
    if (!p.LayerTable.Load(k).IsOn()) off.push_back(k);
  }
  return off;
}

TEST(LayerDialog, ValuesCarryTheTableBothWays) {
  std::vector<LayerRecord> layers = DefaultLayers();
  layers[4] = {-5, "ŞEV", 255, 12, 0.35f, 1, 3};
  const LayerTableEdit edit(layers, 7);
  LayerTableEdit back(DefaultLayers(), 1);
  int row = 1;
  // Row 9 travels inside the values along with the table. One round trip into a fresh edit must
  // therefore restore the layers, active layer 7 and the row, and the apply returns false.
  EXPECT_FALSE(ApplyLayerDialogValues(LayerDialogValues(edit, 9), back, row));
  EXPECT_EQ(back.Layers(), edit.Layers());
  EXPECT_EQ(back.Active(), 7);
  EXPECT_EQ(row, 9);
}

TEST(LayerDialog, ListEdgeCasesRefuseAndKeepTheTable) {
  const struct {
    const char* script;
    std::vector<int> off;
    const char* message;
  } cases[] = {
      {"set edTabakaAc 3-1\ndialog ok\n",
       {2, 3, 5},
       " - başındaki sayı , sonundakinden büyük olamaz."},
      {"set edTabakaAc 0\ndialog ok\n",
       {2, 3, 5},
       "TABAKA   numaraları  1-100 arasında olmalı !!!"},
      {"set edTabakaAc 1+9\ndialog ok\n", {2}, nullptr},
      {"set edTabakaKapa 1-4\ndialog ok\n", {2, 3, 4, 5}, nullptr},
      {"set CizgiTipi3 91\ndialog ok\n", {2, 3, 5}, "Çizgi tipi 90 dan büyük olamaz !"},
  };
  // Layers 2, 3 and 5 start off and layer 1 is active. A refused list keeps {2, 3, 5} and shows
  // its message. In the 1-4 case layer 1 stays on because it is the active layer, giving {2, 3, 4,
  // 5}.
  for (const auto& c : cases) {
    ScriptedSession t("command 19120\n" + std::string(c.script) + "dialog cancel\n");
    HundredLayers(t.session);
    for (const int k : {2, 3, 5}) t.session.project.LayerTable.Edit(k).SwitchOff();
    RunScript(t.session, t.port, t.transcript, {});
    EXPECT_EQ(OffLayers(t.session.project), c.off) << c.script;
    const bool shown = t.Transcript().find("message: ") != std::string::npos;
    EXPECT_EQ(shown, c.message != nullptr) << t.Transcript();
    if (c.message) {
      EXPECT_NE(t.Transcript().find(std::string("message: ") + c.message), std::string::npos)
          << t.Transcript();
    }
  }
}

TEST(LayerDialog, OkCopiesTheWorkingTableAndCancelDropsIt) {
  // The first pass sets the same values and cancels, so any of them surviving would fail the
  // checks. The second pass ends with draw, which applies the edits and redraws the active view.
  // The unreadable thickness abc leaves 0.1 in place.
  ScriptedSession t(
      "command 19120\nset Renk5 255\nset AktifTabaka 5\nset CizgiTipi5 3\nset Isim5 YOL KENARI\n"
      "dialog cancel\n"
      "command 19120\nset Renk5 255\nset AktifTabaka 5\nset CizgiTipi5 3\nset Isim5 YOL KENARI\n"
      "set Kalinlik5 abc\ndialog draw\n");
  HundredLayers(t.session);
  ASSERT_TRUE(RunScript(t.session, t.port, t.transcript, {})) << t.Transcript();
  const LayerRecord& layer = t.session.project.LayerTable.Load(5);
  EXPECT_EQ(layer.colour, 255);
  EXPECT_EQ(layer.lineType, 3);
  EXPECT_EQ(layer.name, "YOL KENARI");
  EXPECT_FLOAT_EQ(layer.thickness, 0.1f);
  EXPECT_EQ(t.session.project.ActiveLayer(), 5);
  EXPECT_TRUE(t.session.project.ProjectChanged);
  EXPECT_NE(t.Transcript().find("redraw: active"), std::string::npos);
}

TEST(LayerDialog, TheActiveLayerCannotBeSwitchedOff) {
  ScriptedSession t(
      "command 19120\nset AktifTabaka 3\nset edTabakaKapa 1-5\nset AcKapa3 0\n"
      "dialog ok\n");
  // Layer 3 is made active in the same dialog that switches 1-5 off, so 3 stays on and the result
  // is {1, 2, 4, 5}. Layer 1 goes off once it is no longer active.
  HundredLayers(t.session);
  ASSERT_TRUE(RunScript(t.session, t.port, t.transcript, {})) << t.Transcript();
  EXPECT_EQ(OffLayers(t.session.project), (std::vector<int>{1, 2, 4, 5}));
}

TEST(LayerDialog, AProjectWithoutLayersCanStillBeConfirmed) {
  // HundredLayers is not called here, so the layer table stays empty, and ok must still pass
  // without a message.
  ScriptedSession t("command 19120\ndialog ok\n");
  t.session.project.SetActiveLayer(1);
  ASSERT_TRUE(RunScript(t.session, t.port, t.transcript, {})) << t.Transcript();
  EXPECT_EQ(t.Transcript().find("message:"), std::string::npos) << t.Transcript();
}

TEST(LayerDialog, TheLineSymbolSwitchComesBack) {
  ScriptedSession t("command 19120\ndialog ok\n");
  HundredLayers(t.session);
  // The line-symbol switch is 0 before the dialog opens, and ok without edits must hand 0 back
  // rather than some other value.
  t.session.project.Parameters.raw.Set(ProjectParameters::kDrawLineSymbols, 0);
  ASSERT_TRUE(RunScript(t.session, t.port, t.transcript, {}));
  EXPECT_EQ(t.session.project.Parameters.raw.Get(ProjectParameters::kDrawLineSymbols), 0);
}

}  // namespace
}  // namespace varn
