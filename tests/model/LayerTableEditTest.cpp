/*
 * LayerTableEdit holds its own copy of a layer table together with an active layer. Switching,
 * toggling, colouring, adding and making active change only that copy. ApplyTo then writes the
 * layers and the active layer into a Project and sets ProjectChanged. The active layer stays on
 * throughout: it is never switched off or toggled off, and making a layer active switches it on.
 */
#include "model/LayerTableEdit.h"

#include <gtest/gtest.h>

#include "model/DefaultLayers.h"
#include "model/Project.h"

namespace varn {
namespace {

// Collects the 1-based indices of the layers that are on, so a whole on/off state can be compared
// at once.
std::vector<int> OnLayers(const LayerTableEdit& edit) {
  std::vector<int> on;
  for (int k = 1; k <= edit.Count(); ++k) {
    if (edit.Layer(k).IsOn()) on.push_back(k);
  }
  return on;
}

// The default table is cut to five layers, so indices 6 and 9 used below fall outside it.
LayerTableEdit FiveLayers(int active) {
  std::vector<LayerRecord> layers = DefaultLayers();
  layers.resize(5);
  return LayerTableEdit(layers, active);
}

TEST(LayerTableEdit, SwitchingOffNeverTakesTheActiveLayer) {
  LayerTableEdit edit = FiveLayers(3);
  // Index 9 lies beyond the five layers and is skipped. Layer 3 is active and stays on, so only 3
  // and 5 remain on.
  edit.SwitchOff({1, 2, 3, 4, 9});
  EXPECT_EQ(OnLayers(edit), (std::vector<int>{3, 5}));
  // Toggling the active layer does nothing either.
  edit.Toggle(3);
  EXPECT_EQ(OnLayers(edit), (std::vector<int>{3, 5}));
  edit.Toggle(5);
  edit.SwitchOn({2});
  EXPECT_EQ(OnLayers(edit), (std::vector<int>{2, 3}));
  EXPECT_EQ(edit.Layer(2).number, 2);
  EXPECT_EQ(edit.Layer(5).number, -5);
}

TEST(LayerTableEdit, MakingActiveSwitchesOn) {
  LayerTableEdit edit = FiveLayers(1);
  edit.Toggle(4);
  edit.MakeActive(4);
  EXPECT_EQ(edit.Active(), 4);
  EXPECT_TRUE(edit.Layer(4).IsOn());
  // Layer 6 does not exist, so the active layer stays 4.
  edit.MakeActive(6);
  EXPECT_EQ(edit.Active(), 4);
}

TEST(LayerTableEdit, NewLayerCopiesTheLastOne) {
  LayerTableEdit edit = FiveLayers(1);
  edit.EditLayer(5).lineType = 7;
  edit.Toggle(5);
  // The new layer is appended as index 6 and copies layer 5, which was off and had line type 7. It
  // comes out off, with number -6, keeps that line type, and takes the given name.
  EXPECT_EQ(edit.AddLayer("YOL"), 6);
  EXPECT_EQ(edit.Layer(6).number, -6);
  EXPECT_EQ(edit.Layer(6).lineType, 7);
  EXPECT_EQ(edit.Layer(6).name, "YOL");
}

TEST(LayerTableEdit, OnlyApplyingChangesTheProject) {
  Project project;
  project.LayerTable.Assign(DefaultLayers());
  project.SetActiveLayer(1);
  LayerTableEdit edit(project);
  edit.SetColour({2, 3}, 255);
  edit.SetPlotFlag({3}, true);
  // Until ApplyTo runs, the colour, the plot flag and the active layer change only in the edit.
  edit.MakeActive(7);
  EXPECT_EQ(project.LayerTable.Load(2).colour, DefaultLayers()[1].colour);
  EXPECT_EQ(project.ActiveLayer(), 1);
  edit.ApplyTo(project);
  EXPECT_EQ(project.LayerTable.Load(2).colour, 255);
  EXPECT_EQ(project.LayerTable.Load(3).plotFlag, 1);
  EXPECT_EQ(project.ActiveLayer(), 7);
  EXPECT_TRUE(project.ProjectChanged);
}

TEST(LayerTableEdit, LoadedLayersKeepTheActiveLayerInside) {
  LayerTableEdit edit = FiveLayers(5);
  // An empty replacement is ignored and the five layers stay. A two-layer replacement is taken;
  // the active layer 5 then falls outside it and is brought down to 2, the last layer.
  edit.ReplaceLayers({});
  EXPECT_EQ(edit.Count(), 5);
  edit.ReplaceLayers(std::vector<LayerRecord>(2));
  EXPECT_EQ(edit.Count(), 2);
  EXPECT_EQ(edit.Active(), 2);
}

}  // namespace
}  // namespace varn
