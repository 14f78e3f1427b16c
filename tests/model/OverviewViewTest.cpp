/*
 * OverviewFit scales a view so that the project limits fit an overview picture, anchored at its
 * lower left corner. OverviewRectangle turns world extents into a pixel rectangle on that picture.
 * OverviewZoom and OverviewPan turn a dragged rectangle or a click on the overview into new
 * extents for the active view, which keeps its client size. World Y runs along the screen's x axis
 * and world X runs up the screen, as the expected coordinates show.
 */
#include "model/OverviewView.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

// Limits Y 1000..1400, X 2000..2200 in a 200 x 150 overview: half a pixel
// to the metre, the picture's lower 100 rows used.
ViewRecord Overview() {
  ProjectLimits limits;
  limits.FullYMin = 1000;
  limits.FullYMax = 1400;
  limits.FullXMin = 2000;
  limits.FullXMax = 2200;
  // Y spans 400 m over 200 pixels and X spans 200 m over 150 pixels. The smaller ratio, 0.5 pixel
  // a metre, fits both, so X fills only 100 of the 150 rows.
  return OverviewFit(limits, 200, 150);
}

// A 400 x 300 window showing Y 1000..1400, X 2000..2300.
ViewRecord Active() {
  ViewRecord view;
  view.ClientWidth = 400;
  view.ClientHeight = 300;
  view.YMin = 1000;
  view.XMin = 2000;
  view.YMax = 1400;
  view.XMax = 2300;
  // Here 400 m across 400 pixels and 300 m across 300 pixels give a scale of 1 pixel a metre.
  FitScale(view, 1);
  return view;
}

TEST(OverviewView, FitsTheLimitsAtTheirLowerLeftCorner) {
  const ViewRecord overview = Overview();
  EXPECT_DOUBLE_EQ(overview.Scale, 0.5);
  EXPECT_EQ(WorldToScreen(overview, 1000, 2000), (ScreenPoint{0, 150}));
  EXPECT_EQ(WorldToScreen(overview, 1400, 2200), (ScreenPoint{200, 50}));
  EXPECT_EQ(overview.FullYMax, 1400);
}

TEST(OverviewView, RectangleOfTheShownExtents) {
  // At 0.5 pixel a metre, Y 1100 and Y 1200 lie at columns 50 and 100. X 2040 lies 20 pixels above
  // the bottom row 150, at row 130, and X 2100 lies at row 100.
  const PixelRectangle r = OverviewRectangle(Overview(), {1100, 2040, 1200, 2100});
  EXPECT_EQ(r, (PixelRectangle{{50, 100}, {100, 130}}));
}

TEST(OverviewView, ZoomTakesTheRectangleInAnyCornerOrder) {
  const ScreenPoint a{50, 130};
  const ScreenPoint b{100, 100};
  // The same two corners are passed in both orders; each order must give the same view.
  for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
    const std::optional<ViewRecord> view = OverviewZoom(Overview(), Active(), first, second, 1);
    ASSERT_TRUE(view);
    // 100 m by 60 m into 400 x 300 pixels: the width decides, 4 pixels a metre.
    EXPECT_DOUBLE_EQ(view->Scale, 4);
    // Pixels (50, 130) and (100, 100) map back to Y 1100..1200 and X 2040..2100. The 300-pixel
    // height at 4 pixels a metre then stretches X to 75 m.
    EXPECT_DOUBLE_EQ(view->YMin, 1100);
    EXPECT_DOUBLE_EQ(view->XMin, 2040);
    EXPECT_DOUBLE_EQ(view->YMax, 1200);
    EXPECT_DOUBLE_EQ(view->XMax, 2040 + 300.0 / 4);
  }
}

TEST(OverviewView, ZoomRefusesASingleCorner) {
  // Two equal corners enclose no area, so no view is returned.
  EXPECT_FALSE(OverviewZoom(Overview(), Active(), {60, 60}, {60, 60}, 1));
}

TEST(OverviewView, PanPutsTheClickedPointAtTheLowerLeftCorner) {
  // Pixel (20, 140) maps to Y 1000 + 20 / 0.5 = 1040 and X 2000 + (150 - 140) / 0.5 = 2020. The
  // active view's scale of 1 and its 400 by 300 m extent are kept.
  const ViewRecord view = OverviewPan(Overview(), Active(), {20, 140});
  EXPECT_DOUBLE_EQ(view.YMin, 1040);
  EXPECT_DOUBLE_EQ(view.XMin, 2020);
  EXPECT_DOUBLE_EQ(view.Scale, Active().Scale);
  EXPECT_DOUBLE_EQ(view.YMax, 1440);
  EXPECT_DOUBLE_EQ(view.XMax, 2320);
  // The band is the active extent drawn from the clicked point. At 0.5 pixel a metre, 400 by 300 m
  // becomes 200 by 150 pixels, rising from row 140 to row -10, above the picture.
  const PixelRectangle band = PanRectangle(Overview(), ExtentsOf(Active()), {20, 140});
  EXPECT_EQ(band, (PixelRectangle{{20, -10}, {220, 140}}));
}

}  // namespace
}  // namespace varn
