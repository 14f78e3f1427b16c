/*
 * Checks how ViewRecord maps world points, given as Y then X, to client pixels and back. World Y
 * runs right and world X runs up from the bottom-left anchor (YMin, XMin), with Scale pixels to
 * one unit. The tests also cover rounding half to even and a range error for pixels beyond int.
 * They cover FitScale choosing the smaller axis scale, and FitFullView showing the project limits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ArithmeticError.h"
#include "model/ViewRecord.h"

namespace varn {
namespace {

ViewRecord View(double scale, double yMin, double xMin, int width, int height) {
  ViewRecord view;
  view.Scale = scale;
  view.YMin = yMin;
  view.XMin = xMin;
  view.ClientWidth = width;
  view.ClientHeight = height;
  return view;
}

TEST(ViewRecord, WorldToScreenPutsTheAnchorAtTheBottomLeft) {
  const ViewRecord view = View(2, 1000, 2000, 400, 300);
  // Y 1200 lies 200 units right of YMin; at scale 2 that is column 400. X 2150 lies 150 units up,
  // which is 300 pixels, giving row 300 - 300 = 0.
  EXPECT_EQ(WorldToScreen(view, 1000, 2000), (ScreenPoint{0, 300}));
  EXPECT_EQ(WorldToScreen(view, 1200, 2150), (ScreenPoint{400, 0}));
  EXPECT_EQ(ScreenToWorld(view, 400, 0), (WorldPoint{1200, 2150}));
  EXPECT_EQ(ScreenToWorld(view, 0, 300), (WorldPoint{1000, 2000}));
}

TEST(ViewRecord, PixelsRoundHalfToEven) {
  const ViewRecord view = View(1, 0, 0, 100, 100);
  const struct {
    double y, x;
    ScreenPoint pixel;
  } cases[] = {
      {2.5, 97.5, {2, 2}},
      {3.5, 96.5, {4, 4}},
      {-0.5, 100.5, {0, 0}},
      {2.4999, 0, {2, 100}},
  };
  // At scale 1, Y 2.5 rounds to column 2 and Y 3.5 to column 4. X 97.5 gives row 100 - 97.5 = 2.5,
  // which rounds to 2.
  for (const auto& c : cases) {
    EXPECT_EQ(WorldToScreen(view, c.y, c.x), c.pixel) << c.y << ' ' << c.x;
  }
}

TEST(ViewRecord, PixelsBeyondTheIntegerRangeAreARangeError) {
  const ViewRecord view = View(1e6, 0, 0, 100, 100);
  // At a million pixels per unit, a million units is about 1e12 pixels, far past the int range.
  EXPECT_THROW(WorldToScreen(view, 1e6, 0), ArithmeticError);
  EXPECT_THROW(WorldToScreen(view, 0, -1e6), ArithmeticError);
}

TEST(ViewRecord, FitScaleTakesTheSmallerAxisAndKeepsTheLowerLeftCorner) {
  ViewRecord view = View(0, 0, 0, 400, 300);
  view.YMax = 100;
  view.XMax = 10;
  // 400 pixels over Y 0..100 allow 4 per unit, and 300 over X 0..10 allow 30, so FitScale takes 4.
  // TextScale becomes 4 * 1.5 = 6.
  FitScale(view, 1.5);
  EXPECT_EQ(view.Scale, 4);
  EXPECT_EQ(view.TextScale, 6);
  // The strip runs along the bottom edge; the top edge of the window shows
  // northing 75.
  EXPECT_EQ(ScreenToWorld(view, 400, 0), (WorldPoint{100, 75}));
}

TEST(ViewRecord, FullViewShowsTheProjectLimits) {
  ViewRecord view = View(1, 5, 5, 1000, 800);
  view.Limits() = ProjectLimits{
      .FullXMin = 4400000, .FullYMin = 500000, .FullXMax = 4400400, .FullYMax = 501000};
  // Y spans 1000 units over 1000 pixels and X spans 400 units over 800 pixels, so scale 1 is the
  // smaller fit. X then fills only the lower 400 rows.
  FitFullView(view, 1);
  EXPECT_EQ(view.Scale, 1);
  EXPECT_EQ(view.XMin, 4400000);
  EXPECT_EQ(view.YMax, 501000);
  EXPECT_EQ(WorldToScreen(view, 500000, 4400000), (ScreenPoint{0, 800}));
  EXPECT_EQ(WorldToScreen(view, 501000, 4400400), (ScreenPoint{1000, 400}));
}

}  // namespace
}  // namespace varn
