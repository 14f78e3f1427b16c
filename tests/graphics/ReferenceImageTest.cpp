// A small plan drawn whole and compared with the picture committed beside
// the tests. Set VARN_WRITE_REFERENCE_IMAGES to write the pictures anew after
// a deliberate change of the drawing, and look at them before committing. A
// failing comparison leaves the rendered and the difference picture behind.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "graphics/Redraw.h"
#include "model/Palette.h"
#include "tests/base/ScratchFolder.h"
#include "tests/graphics/PictureCheck.h"
#include "tests/graphics/TerrainScene.h"

namespace varn {
namespace {

using P = ProjectParameters;

const std::filesystem::path kReferenceFolder =
    std::filesystem::path(VARN_SOURCE_DATA_DIR).parent_path() / "tests/data/graphics";
// Text antialiasing is off, so only rounding in the toolkit's rasteriser can
// differ between machines.
constexpr int kChannelTolerance = 48;

void BuildSmallPlan(testing::TerrainScene& scene) {
  Project& project = scene.session.project;
  ProjectParameters& p = project.Parameters;
  // Labels in system fonts look different on every machine; the plan keeps
  // to what the program draws itself.
  p.SetFlag(P::kDrawPointNumbers, false);
  p.SetFlag(P::kDrawElevations, false);
  p.SetFlag(P::kDrawTraversePoints, false);
  p.SetFlag(P::kDrawPointMarkers, true);
  scene.AddPoint(1, 2, 2, 100);
  scene.AddPoint(2, 2, 9, 100);
  scene.AddPoint(3, 9, 9, 100);
  scene.AddPoint(4, 9, 2, 100);
  scene.AddPoint(5, 1, 11, 100);
  scene.AddPoint(6, 11, 19, 100);
  project.LineTable.Append(LineRecord{.id = 1, .start = 5, .end = 6, .layer = 3});
  RegionRecord building;
  building.kind = RegionRecord::kBuilding;
  building.layer = 2;
  building.vertices = {1, 2, 3, 4};
  building.attributes.Set(RegionRecord::kBuildingHatchSpacing, 1.0f);
  building.attributes.Set(RegionRecord::kBuildingHatchAngle, 0.785398f);
  project.RegionTable.Append(building);
  SurveyPointRecord traverse;
  traverse.name = "P1";
  traverse.x = 10;
  traverse.y = 4;
  traverse.layer = 1;
  project.TraverseTable.Append(traverse);
  TextRecord text;
  text.text = "Çeşme Ağacı";
  text.x = 3;
  text.y = 11;
  text.height = 1.2f;
  text.width = 1.0f;
  text.angle = 30;
  text.font = 1;
  text.layer = 4;
  project.TextTable.Append(text);
}

TEST(ReferenceImage, SmallPlanLooksAsCommitted) {
  testing::TerrainScene scene;
  BuildSmallPlan(scene);
  scene.Paint([](DrawRequest& request) { FullRedraw(request); });
  const std::filesystem::path file = kReferenceFolder / "small_plan.png";
  if (std::getenv("VARN_WRITE_REFERENCE_IMAGES") != nullptr) {
    ASSERT_TRUE(scene.image.save(QString::fromStdString(file.string()), "PNG"));
  }
  const QImage reference(QString::fromStdString(file.string()));
  EXPECT_TRUE(testing::SamePicture(scene.image, reference, kChannelTolerance, "small_plan"));
}

// A picture that differs leaves the rendered picture and its difference
// where the failure says.
TEST(ReferenceImage, ADifferenceLeavesTheRenderedAndTheDifferencePicture) {
  ScratchFolder folder;
  setenv("VARN_PICTURE_FAILURES", folder.Path().c_str(), 1);
  QImage reference(8, 6, QImage::Format_RGB32);
  reference.fill(Qt::white);
  QImage rendered = reference;
  EXPECT_TRUE(testing::SamePicture(rendered, reference, 0, "same"));
  rendered.setPixelColor(3, 2, Qt::black);
  const ::testing::AssertionResult result = testing::SamePicture(rendered, reference, 0, "one");
  unsetenv("VARN_PICTURE_FAILURES");
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("1 pixels differ"), std::string::npos);
  const QImage difference(QString::fromStdString((folder / "one.difference.png").string()));
  ASSERT_FALSE(difference.isNull());
  EXPECT_EQ(difference.pixelColor(3, 2), QColor(255, 0, 0));
  EXPECT_NE(difference.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(QImage(QString::fromStdString((folder / "one.rendered.png").string())).pixelColor(3, 2),
            QColor(Qt::black));
  EXPECT_FALSE(std::filesystem::exists(folder / "same.rendered.png"));
}

}  // namespace
}  // namespace varn
