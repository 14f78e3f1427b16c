#include "model/EntityVisibility.h"

#include <gtest/gtest.h>

#include "model/DefaultLayers.h"

namespace varn {
namespace {

using P = ProjectParameters;

// One traverse point on layer 2, under every combination of the switches
// that decide whether it is drawn.
TEST(EntityVisibility, TraversePointsFollowTheirSwitchTheMarksAndTheirLayer) {
  const struct {
    bool traverse, marks, followLayers, layerOn, drawn;
  } cases[] = {
      {true, false, false, true, true},
      {false, false, false, true, false},
      // The marks draw traverse points without their names, whatever the switch.
      {false, true, false, true, true},
      {true, false, true, false, false},  // names follow the layer
      {true, false, true, true, true},
      {false, true, true, false, true},  // a mark alone ignores the layer
  };
  for (const auto& c : cases) {
    Project project;
    project.LayerTable.Assign(DefaultLayers());
    if (!c.layerOn) project.LayerTable.Edit(2).number = -2;
    project.TraverseTable.Append(SurveyPointRecord{.layer = 2});
    P& p = project.Parameters;
    p.SetFlag(P::kDrawTraversePoints, c.traverse);
    p.SetFlag(P::kDrawPointMarkers, c.marks);
    p.SetFlag(P::kPointsFollowLayers, c.followLayers);
    SCOPED_TRACE(::testing::Message() << c.traverse << c.marks << c.followLayers << c.layerOn);
    EXPECT_EQ(EntityDrawn(project, EntityKind::TraversePoint, 1), c.drawn);
    EXPECT_EQ(KindDrawn(p, EntityKind::TraversePoint), c.traverse || c.marks);
    EXPECT_FALSE(EntityDrawn(project, EntityKind::TraversePoint, 2));  // no such record
  }
}

TEST(EntityVisibility, LinesTextsAndRegionsNeedTheirSwitchAndALayerThatIsOn) {
  Project project;
  project.LayerTable.Assign(DefaultLayers());
  project.LineTable.Append(LineRecord{.id = 1, .start = 1, .end = 2, .layer = 3});
  project.TextTable.Append(TextRecord{.id = 2, .layer = 3, .text = "a"});
  project.RegionTable.Append(RegionRecord{.id = 3, .layer = 3, .kind = RegionRecord::kBuilding});
  project.RegionTable.Append(RegionRecord{.id = 4, .layer = 3, .kind = RegionRecord::kParcel});
  P& p = project.Parameters;
  p.SetFlag(P::kDrawLines, true);
  p.SetFlag(P::kDrawTexts, true);
  p.SetFlag(P::kDrawBuildings, true);
  p.SetFlag(P::kDrawParcels, false);
  EXPECT_TRUE(EntityDrawn(project, EntityKind::Line, 1));
  EXPECT_TRUE(EntityDrawn(project, EntityKind::Text, 1));
  EXPECT_TRUE(EntityDrawn(project, EntityKind::Region, 1));
  EXPECT_FALSE(EntityDrawn(project, EntityKind::Region, 2));  // its region kind is off
  project.LayerTable.Edit(3).number = -3;
  EXPECT_FALSE(EntityDrawn(project, EntityKind::Line, 1));
  EXPECT_FALSE(EntityDrawn(project, EntityKind::Text, 1));
  EXPECT_FALSE(EntityDrawn(project, EntityKind::Region, 1));
}

}  // namespace
}  // namespace varn
