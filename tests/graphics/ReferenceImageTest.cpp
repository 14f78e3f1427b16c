// A small plan drawn whole and compared with the picture committed beside
// the tests. Set VARN_WRITE_REFERENCE_IMAGES to write the pictures anew after
// a deliberate change of the drawing, and look at them before committing.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "graphics/Redraw.h"
#include "model/Palette.h"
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

bool Close(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= kChannelTolerance &&
         std::abs(a.green() - b.green()) <= kChannelTolerance &&
         std::abs(a.blue() - b.blue()) <= kChannelTolerance;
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
  ASSERT_FALSE(reference.isNull()) << file;
  ASSERT_EQ(reference.size(), scene.image.size());
  for (int y = 0; y < reference.height(); ++y) {
    for (int x = 0; x < reference.width(); ++x) {
      ASSERT_TRUE(Close(reference.pixelColor(x, y), scene.image.pixelColor(x, y)))
          << "pixel " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace varn
