#include "graphics/SelectionHighlight.h"

#include <gtest/gtest.h>

#include "model/Palette.h"
#include "tests/graphics/TerrainScene.h"

namespace varn {
namespace {

using P = ProjectParameters;

const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

struct HighlightScene : testing::TerrainScene {
  HighlightScene() {
    AddPoint(1, 5, 3, 100);
    AddPoint(2, 5, 15, 100);
    AddPoint(3, 10, 18, 100);
    session.project.LineTable.Append(LineRecord{.id = 9, .start = 1, .end = 2, .layer = 1});
    session.project.Parameters.raw.Set(P::kSelectionColour, Rgb(0, 255, 0));
    session.project.Parameters.raw.Set(P::kSelectionLineWidth, std::uint8_t{3});
  }
  void Draw() {
    Paint([](DrawRequest& request) { DrawSelection(request); });
  }
};

TEST(DrawSelection, SelectedLineInTheSelectionColourAndWidth) {
  HighlightScene scene;
  scene.session.selection.Add({EntityKind::Line, 1, 9});
  scene.Draw();
  const ScreenPoint middle = scene.PixelOf(5, 9);
  EXPECT_EQ(scene.At(middle), kGreen);
  // Three pixels wide: the neighbours across the line are lit too.
  EXPECT_EQ(scene.At({middle.x, middle.y - 1}), kGreen);
  EXPECT_EQ(scene.At({middle.x, middle.y + 1}), kGreen);
  // Nothing else: the unselected point stays dark.
  EXPECT_EQ(scene.At(scene.PixelOf(10, 18)), kBlack);
}

TEST(DrawSelection, SelectedPointGetsASquareAroundIt) {
  HighlightScene scene;
  scene.session.selection.Add({EntityKind::Point, 3, 3});
  // Width 1 keeps the square one pixel thick, so its inside and its centre stay dark.
  scene.session.project.Parameters.raw.Set(P::kSelectionLineWidth, std::uint8_t{1});
  scene.Draw();
  const ScreenPoint p = scene.PixelOf(10, 18);
  // The square's sides lie 4 pixels from the point on each side; the point's own pixel is not lit.
  EXPECT_EQ(scene.At({p.x - 4, p.y}), kGreen);
  EXPECT_EQ(scene.At({p.x + 4, p.y + 2}), kGreen);
  EXPECT_EQ(scene.At(p), kBlack);
  // The line was not selected.
  EXPECT_EQ(scene.At(scene.PixelOf(5, 9)), kBlack);
}

}  // namespace
}  // namespace varn
