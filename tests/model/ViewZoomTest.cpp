/*
 * Checks the view operations in ViewZoom, each applied to a view one pixel per unit. DzoomIn zooms
 * in, zooms out or recentres about a pixel. ZoomAbout scales by a factor while keeping the point
 * under the cursor fixed. Other cases cover panning by drag and by two points, zooming to a
 * rectangle, ScaleToDigit, and WheelAction turning wheel input into a step. Operations that can be
 * refused return an empty optional. Some tests pass the result through SetVisibleEdges before
 * mapping pixels back to world points.
 */
#include "model/ViewZoom.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

// Y 0..400 by X 0..300 in a 400 x 300 client area: one pixel to the unit.
ViewRecord UnitView() {
  ViewRecord view;
  view.ClientWidth = 400;
  view.ClientHeight = 300;
  view.YMax = 400;
  view.XMax = 300;
  // 400 pixels over Y 0..400 and 300 pixels over X 0..300 give scale 1 on both axes.
  FitScale(view, 1);
  return view;
}

struct Extents {
  double yMin, yMax, xMin, xMax, scale;
};

void ExpectExtents(const ViewRecord& view, const Extents& e) {
  EXPECT_NEAR(view.YMin, e.yMin, 1e-9);
  EXPECT_NEAR(view.YMax, e.yMax, 1e-9);
  EXPECT_NEAR(view.XMin, e.xMin, 1e-9);
  EXPECT_NEAR(view.XMax, e.xMax, 1e-9);
  EXPECT_DOUBLE_EQ(view.Scale, e.scale);
}

TEST(ViewZoom, DynamicZoomAboutAPixel) {
  const struct {
    ZoomMode mode;
    Extents expected;
  } cases[] = {
      {ZoomMode::In, {0, 200, 125, 275, 2}},
      {ZoomMode::Out, {-300, 500, -100, 500, 0.5}},
      {ZoomMode::Recentre, {-100, 300, 50, 350, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Pixel (100, 100) is world Y 100, X 200. In doubles the scale and centres a 200 by 150 window
    // there. Out halves the scale to an 800 by 600 window. Recentre keeps scale 1 and centres the
    // 400 by 300 window.
    const std::optional<ViewRecord> next = DzoomIn(UnitView(), c.mode, 100, 100, 1);
    ASSERT_TRUE(next);
    ExpectExtents(*next, c.expected);
  }
}

TEST(ViewZoom, ZoomingInBelowAThousandthIsRefused) {
  ViewRecord view = UnitView();
  view.YMax = 0.0015;
  view.XMax = 0.0015;
  FitScale(view, 1);
  // A view only 0.0015 units wide would show less than a thousandth after zooming in. Both DzoomIn
  // and ZoomAbout refuse In, while Out is still allowed.
  EXPECT_FALSE(DzoomIn(view, ZoomMode::In, 10, 10, 1));
  EXPECT_FALSE(ZoomAbout(view, ZoomMode::In, 10, 10, 2, 1));
  EXPECT_TRUE(DzoomIn(view, ZoomMode::Out, 10, 10, 1));
}

TEST(ViewZoom, AWheelStepAtTheCentreZoomsByTheFactor) {
  // The centre pixel (200, 150) is Y 200, X 150. Factor 1.2 shrinks 400 by 300 to 333.33 by 250,
  // which gives Y 33.33..366.67 and X 25..275.
  const std::optional<ViewRecord> next = ZoomAbout(UnitView(), ZoomMode::In, 200, 150, 1.2, 1);
  ASSERT_TRUE(next);
  EXPECT_NEAR(next->YMin, 33.333333, 1e-6);
  EXPECT_NEAR(next->YMax, 366.666667, 1e-6);
  EXPECT_NEAR(next->XMin, 25, 1e-9);
  EXPECT_NEAR(next->XMax, 275, 1e-9);
}

TEST(ViewZoom, ZoomAboutKeepsThePointUnderTheCursor) {
  for (const ZoomMode mode : {ZoomMode::In, ZoomMode::Out}) {
    const ViewRecord before = UnitView();
    const std::optional<ViewRecord> after = ZoomAbout(before, mode, 40, 250, 1.5, 1);
    ASSERT_TRUE(after);
    ViewRecord shown = *after;
    SetVisibleEdges(shown);
    const WorldPoint was = ScreenToWorld(before, 40, 250);
    const WorldPoint is = ScreenToWorld(shown, 40, 250);
    EXPECT_NEAR(is.y, was.y, 1e-9);
    EXPECT_NEAR(is.x, was.x, 1e-9);
  }
}

TEST(ViewZoom, DragPanPutsThePressedPointUnderTheCursor) {
  const ViewRecord view = UnitView();
  // Pixel (10, 20) is Y 10, X 300 - 20 = 280. After the pan that point lies under pixel (110, 70),
  // at the same scale.
  const ViewRecord next = DragPan(view, ScreenToWorld(view, 10, 20), 110, 70);
  const WorldPoint under = ScreenToWorld(next, 110, 70);
  EXPECT_DOUBLE_EQ(under.y, 10);
  EXPECT_DOUBLE_EQ(under.x, 280);
  EXPECT_EQ(next.Scale, view.Scale);
}

TEST(ViewZoom, ZoomRectangleSortsItsCorners) {
  // The corners arrive in either order and are sorted into Y 100..300 and X 50..250. 400 pixels
  // over 200 units allow 2 and 300 over 200 allow 1.5, so the scale is 1.5.
  const std::optional<ViewRecord> next = ZoomToRectangle(UnitView(), {300, 50}, {100, 250}, 1);
  ASSERT_TRUE(next);
  ExpectExtents(*next, {100, 300, 50, 250, 1.5});
}

TEST(ViewZoom, AZoomRectangleNarrowerThanFiveThousandthsIsIgnored) {
  ViewRecord view = UnitView();
  view.Scale = 1000;  // a pixel is a millimetre
  // At 1000 pixels per unit, a 4-pixel-wide rectangle spans 0.004 units and is ignored, while 5
  // pixels reach 0.005.
  EXPECT_FALSE(ZoomToRectangle(view, {0, 0}, {4, 50000}, 1));
  EXPECT_TRUE(ZoomToRectangle(view, {0, 0}, {5, 50000}, 1));
}

TEST(ViewZoom, PanByPointsShowsTheFirstPointWhereTheSecondWas) {
  const ViewRecord view = UnitView();
  ViewRecord next = PanByPoints(view, {100, 100}, {150, 120}, 1);
  SetVisibleEdges(next);
  const WorldPoint first = ScreenToWorld(view, 100, 100);
  const WorldPoint now = ScreenToWorld(next, 150, 120);
  EXPECT_DOUBLE_EQ(now.y, first.y);
  EXPECT_DOUBLE_EQ(now.x, first.x);
}

TEST(ViewZoom, DigitOneKeepsTheCentrePointAtTheCentre) {
  ViewRecord view = UnitView();
  view.Scale = 3;
  const WorldPoint centre = ScreenToWorld(view, 200, 150);
  // Digit 1 sets scale 1 and takes TextScale 2 from the second argument. The world point under the
  // centre pixel (200, 150) stays put.
  const ViewRecord next = ScaleToDigit(view, 1, 2);
  EXPECT_EQ(next.Scale, 1);
  EXPECT_EQ(next.TextScale, 2);
  const WorldPoint after = ScreenToWorld(next, 200, 150);
  EXPECT_DOUBLE_EQ(after.y, centre.y);
  EXPECT_DOUBLE_EQ(after.x, centre.x);
}

TEST(ViewZoom, WheelSteps) {
  using K = WheelStep::Kind;
  // With integer division, Shift moves the centre a quarter of the height: 303 / 4 = 75 forward
  // and 3 * 75 = 225 back, on column 401 / 2 = 200. Control moves it a quarter of the width, to
  // column 100 or 300, on row 151. The right button sends a forward turn to DzoomIn In, and a
  // plain backward turn goes to ZoomAbout Out at the mouse.
  const struct {
    WheelInput input;
    WheelStep expected;
  } cases[] = {
      {{.forward = true, .shift = true, .width = 401, .height = 303},
       {K::Recentre, ZoomMode::Recentre, 200, 75}},
      {{.forward = false, .shift = true, .width = 401, .height = 303},
       {K::Recentre, ZoomMode::Recentre, 200, 225}},
      {{.forward = true, .control = true, .width = 401, .height = 303},
       {K::Recentre, ZoomMode::Recentre, 100, 151}},
      {{.forward = false, .control = true, .width = 401, .height = 303},
       {K::Recentre, ZoomMode::Recentre, 300, 151}},
      {{.forward = true, .rightButton = true, .mouseX = 7, .mouseY = 9},
       {K::DzoomIn, ZoomMode::In, 7, 9}},
      {{.forward = false, .mouseX = 7, .mouseY = 9}, {K::ZoomAbout, ZoomMode::Out, 7, 9}},
  };
  for (const auto& c : cases) {
    const WheelStep step = WheelAction(c.input);
    EXPECT_EQ(step.kind, c.expected.kind);
    EXPECT_EQ(step.mode, c.expected.mode);
    EXPECT_EQ(step.x, c.expected.x);
    EXPECT_EQ(step.y, c.expected.y);
  }
}

}  // namespace
}  // namespace varn
