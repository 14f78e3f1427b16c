/*
 * Checks the 3D camera against worked numbers from one plan extent and z range. The extent's Y
 * range gives the easting of the scene centre and its X range gives the northing. PressKey,
 * DragMouse, TurnWheel and MoveByTool change the orbit or walk fields directly. Update must then
 * be called to derive the eye and target from them, which is why tests call it before reading eyeX
 * or targetX.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "scene3d/Camera3d.h"

namespace varn {
namespace {

// Sides of 400 and 300 put the centre at easting (2000 + 2300) / 2 = 2150 and northing (1000 +
// 1400) / 2 = 1200.
const PlanExtent kExtent{.minX = 1000, .minY = 2000, .maxX = 1400, .maxY = 2300};
const ZRange kZ{50, 150};

double AzimuthDegrees(const Camera3d& c) { return Degrees(c.azimuth); }

TEST(Camera3d, StartsOnTheCentreTwiceTheLargerSideAway) {
  Camera3d c = Camera3d::Initial(kExtent, kZ, 30, 180);
  EXPECT_EQ(c.mode, CameraMode::Orbit);
  EXPECT_DOUBLE_EQ(c.orbitX, 2150);  // easting
  EXPECT_DOUBLE_EQ(c.orbitY, 1200);  // northing
  EXPECT_DOUBLE_EQ(c.targetZ, 50);
  // Twice the larger side: 2 * 400 = 800. targetZ starts at the bottom of the z range.
  EXPECT_DOUBLE_EQ(c.viewDistance, 800);
  c.Update(kZ);
  // Azimuth 180: the eye stands south of the centre, 30 degrees up.
  EXPECT_NEAR(c.eyeX, 2150, 1e-3);
  EXPECT_NEAR(c.eyeY, 1200 - std::cos(Radians(30)) * 800, 1e-3);
  // The eye rises sin(30°) * 800 = 400 above targetZ 50.
  EXPECT_NEAR(c.eyeZ, 50 + 400, 1e-3);
  EXPECT_EQ(c.StatusText(), " teta:180.00 beta:30.00 r:800.00");
}

TEST(Camera3d, AnglesWrapToZeroAndToAFullTurn) {
  struct Case {
    double startDegrees, stepDegrees;
    Key3d key;
    double expectedDegrees;
  };
  const Case cases[] = {
      {350, 12, Key3d::Right, 0},  // 362 wraps to 0, not to 2
      {3, 6, Key3d::Left, 360},    // -3 becomes a full turn
      {100, 6, Key3d::Right, 106},
  };
  for (const Case& k : cases) {
    Camera3d c = Camera3d::Initial(kExtent, kZ, 30, k.startDegrees);
    // The step is set in radians and stored as a float, so the expected angles allow a 1e-4
    // tolerance.
    c.angleStep = static_cast<float>(Radians(k.stepDegrees));
    PressKey(c, k.key, {}, kExtent, kZ);
    EXPECT_NEAR(AzimuthDegrees(c), k.expectedDegrees, 1e-4) << k.startDegrees;
  }
}

TEST(Camera3d, KeysOfTheOrbitCamera) {
  Camera3d c = Camera3d::Initial(kExtent, kZ, 30, 180);
  PressKey(c, Key3d::PageUp, {}, kExtent, kZ);
  // PageUp brings the orbit 10 nearer: 800 to 790.
  EXPECT_DOUBLE_EQ(c.viewDistance, 790);
  const KeyOutcome up = PressKey(c, Key3d::Up, {}, kExtent, kZ);
  // Up raises the elevation by the 6-degree step, from 30 to 36, and returns the new value as the
  // status.
  EXPECT_EQ(up.status, "36.00");
  PressKey(c, Key3d::Up, {.shift = true}, kExtent, kZ);
  EXPECT_DOUBLE_EQ(c.targetZ, 60);
  PressKey(c, Key3d::Right, {.ctrl = true}, kExtent, kZ);
  EXPECT_DOUBLE_EQ(c.orbitY, 1210);
  EXPECT_FLOAT_EQ(c.targetY, 1210);
  const float azimuth = c.azimuth;
  // Shift with Left does nothing in orbit mode: no redraw and the same azimuth.
  EXPECT_FALSE(PressKey(c, Key3d::Left, {.shift = true}, kExtent, kZ).redraw);
  EXPECT_EQ(c.azimuth, azimuth);
  EXPECT_FALSE(PressKey(c, Key3d::Multiply, {}, kExtent, kZ).redraw);
  // Multiply changes only the linear step, from 10 to 20, and asks for no redraw.
  EXPECT_FLOAT_EQ(c.linearStep, 20);
  PressKey(c, Key3d::Minus, {}, kExtent, kZ);
  PressKey(c, Key3d::Minus, {}, kExtent, kZ);
  PressKey(c, Key3d::Minus, {}, kExtent, kZ);
  EXPECT_FLOAT_EQ(c.linearStep, 1) << "never below 1";
}

TEST(Camera3d, WalkModeMovesTheEyeAlongItsHeading) {
  Camera3d c = Camera3d::Initial(kExtent, kZ, 30, 180);
  c.Update(kZ);
  // Key One switches to walking and puts the eye at the top of the z range, 150.
  PressKey(c, Key3d::One, {}, kExtent, kZ);
  EXPECT_EQ(c.mode, CameraMode::Walk);
  EXPECT_DOUBLE_EQ(c.eyeZ, 150);
  const double x = c.eyeX, y = c.eyeY;
  c.heading = Radians(90);
  // With heading 90°, Up moves the eye 10 towards smaller y and leaves x unchanged.
  PressKey(c, Key3d::Up, {}, kExtent, kZ);
  EXPECT_NEAR(c.eyeX, x, 1e-9);
  EXPECT_NEAR(c.eyeY, y - 10, 1e-9);
  PressKey(c, Key3d::Down, {.ctrl = true}, kExtent, kZ);
  EXPECT_DOUBLE_EQ(c.eyeZ, 140);
  c.Update(kZ);
  // After Update, the target lies viewDistance ahead along that same heading.
  EXPECT_NEAR(c.targetY, c.eyeY - c.viewDistance, 1e-2);
  PressKey(c, Key3d::Two, {}, kExtent, kZ);
  EXPECT_EQ(c.mode, CameraMode::Orbit);
}

TEST(Camera3d, TheWalkStartsLookingAtTheCentreFromWhereTheOrbitLeftTheEye) {
  for (const double azimuth : {0.0, 90.0, 180.0, 250.0, 359.0}) {
    Camera3d c = Camera3d::Initial(kExtent, kZ, 30, azimuth);
    c.Update(kZ);
    const double eyeX = c.eyeX, eyeY = c.eyeY;
    PressKey(c, Key3d::One, {}, kExtent, kZ);
    c.Update(kZ);
    EXPECT_DOUBLE_EQ(c.eyeX, eyeX) << azimuth;
    EXPECT_DOUBLE_EQ(c.eyeY, eyeY) << azimuth;
    // The target lies ahead, on the line from the eye through the centre.
    const double toCentreX = 2150 - eyeX, toCentreY = 1200 - eyeY;
    const double aheadX = c.targetX - eyeX, aheadY = c.targetY - eyeY;
    // The target stands viewDistance from the eye.
    EXPECT_NEAR(std::hypot(aheadX, aheadY), c.viewDistance, 1e-2) << azimuth;
    // A zero cross product puts the target on the eye-to-centre line. The tolerance grows with
    // both lengths.
    EXPECT_NEAR(toCentreX * aheadY - toCentreY * aheadX, 0,
                1e-6 * std::hypot(toCentreX, toCentreY) * c.viewDistance)
        << azimuth;
    // A positive dot product puts the target on the centre's side of the eye, not behind it.
    EXPECT_GT(toCentreX * aheadX + toCentreY * aheadY, 0) << azimuth;
    EXPECT_GE(c.heading, 0) << azimuth;
    EXPECT_LT(c.heading, 2 * std::numbers::pi) << azimuth;
  }
}

// A site in national grid coordinates: Shift with Left or Right, and the
// wheel with the left button held, walk the eye round the centre of the
// scene at its distance and turn it to face the centre; the coordinate
// origin, thousands of kilometres off, plays no part.
TEST(Camera3d, ShiftWalksTheEyeRoundTheCentreOfTheSite) {
  const PlanExtent site{.minX = 4400000, .minY = 500000, .maxX = 4402000, .maxY = 503000};
  const ZRange z{100, 200};
  // From the site extent: easting (500000 + 503000) / 2 = 501500, northing (4400000 + 4402000) / 2
  // = 4401000.
  const double centreX = 501500, centreY = 4401000;  // easting, northing
  const double step = Radians(6);
  struct Turn {
    const char* name;
    std::function<void(Camera3d&)> turn;
    double delta;
  };
  const Turn turns[] = {
      {"Shift+Right", [&](Camera3d& c) { PressKey(c, Key3d::Right, {.shift = true}, site, z); },
       step},
      {"Shift+Left", [&](Camera3d& c) { PressKey(c, Key3d::Left, {.shift = true}, site, z); },
       -step},
      {"wheel away, left button", [](Camera3d& c) { TurnWheel(c, false, {.leftButton = true}); },
       -step},
  };
  for (const Turn& t : turns) {
    Camera3d c = Camera3d::Initial(site, z, 30, 200);
    c.Update(z);
    PressKey(c, Key3d::One, {}, site, z);
    // Measuring relative to the centre keeps the numbers small, so the 1e-6 tolerances stay
    // meaningful despite coordinates in the millions.
    const double x0 = c.eyeX - centreX, y0 = c.eyeY - centreY, z0 = c.eyeZ;
    const double r = std::hypot(x0, y0);
    t.turn(c);
    const double x1 = c.eyeX - centreX, y1 = c.eyeY - centreY;
    EXPECT_NEAR(std::hypot(x1, y1), r, 1e-6) << t.name;
    EXPECT_DOUBLE_EQ(c.eyeZ, z0) << t.name;
    // Turned by the step as the heading runs: clockwise seen from above
    // for a positive step.
    EXPECT_NEAR(std::atan2(x0 * y1 - y0 * x1, x0 * x1 + y0 * y1), -t.delta, 1e-6) << t.name;
    c.Update(z);
    const double aheadX = c.targetX - c.eyeX, aheadY = c.targetY - c.eyeY;
    // The view line must pass through the centre, so the direction ahead is parallel to the
    // centre-to-eye vector.
    EXPECT_NEAR(x1 * aheadY - y1 * aheadX, 0, 1e-9 * r * c.viewDistance) << t.name;
    EXPECT_LT(x1 * aheadX + y1 * aheadY, 0) << t.name << " looks towards the centre";
  }
}

TEST(Camera3d, ShiftBackAndForthReturnsTheEye) {
  Camera3d c = Camera3d::Initial(kExtent, kZ, 30, 180);
  c.Update(kZ);
  PressKey(c, Key3d::One, {}, kExtent, kZ);
  const double x = c.eyeX, y = c.eyeY;
  PressKey(c, Key3d::Right, {.shift = true}, kExtent, kZ);
  // The eye must have moved noticeably, so the return below is not trivially true.
  EXPECT_GT(std::hypot(c.eyeX - x, c.eyeY - y), 1);
  PressKey(c, Key3d::Left, {.shift = true}, kExtent, kZ);
  EXPECT_NEAR(c.eyeX, x, 1e-9);
  EXPECT_NEAR(c.eyeY, y, 1e-9);
}

TEST(Camera3d, MouseWheelAndToolBar) {
  Camera3d c = Camera3d::Initial(kExtent, kZ, 30, 180);
  // The drag is dx 4, dy 10. The vertical part is larger, so the elevation changes, by one step to
  // 36°.
  EXPECT_TRUE(DragMouse(c, MouseMode::Rotate, 10, 10, 14, 20));  // mostly down
  EXPECT_NEAR(Degrees(c.elevation), 36, 1e-4);
  DragMouse(c, MouseMode::Rotate, 10, 10, 13, 7);  // equal: horizontal decides
  EXPECT_NEAR(AzimuthDegrees(c), 186, 1e-4);
  // Dragging up 5 pixels in zoom mode brings the orbit 10 nearer: 800 to 790.
  DragMouse(c, MouseMode::Zoom, 10, 10, 10, 5);
  EXPECT_DOUBLE_EQ(c.viewDistance, 790);
  // A drag of (2, 1) moves the orbit centre 20 in x the other way and 10 in y the same way.
  DragMouse(c, MouseMode::Pan, 10, 10, 12, 11);
  EXPECT_DOUBLE_EQ(c.orbitX, 2150 - 20);
  EXPECT_DOUBLE_EQ(c.orbitY, 1200 + 10);
  // The wheel moves in steps of 100: 790 to 890.
  TurnWheel(c, true, {});
  EXPECT_DOUBLE_EQ(c.viewDistance, 890);
  // With Shift, the wheel away lowers the target height by 10: 50 to 40.
  TurnWheel(c, false, {.shift = true});
  EXPECT_DOUBLE_EQ(c.targetZ, 40);
  MoveByTool(c, ToolMove::Nearer);
  EXPECT_DOUBLE_EQ(c.viewDistance, 880);
  c.mode = CameraMode::Walk;
  const float azimuth = c.azimuth;
  // Only this direction is ignored in walk mode. LeftToRight still turns the view.
  MoveByTool(c, ToolMove::RightToLeft);
  EXPECT_EQ(c.azimuth, azimuth) << "ignored while walking";
  MoveByTool(c, ToolMove::LeftToRight);
  EXPECT_NE(c.azimuth, azimuth);
}

TEST(Camera3d, BirdsEyeLooksAlmostStraightDown) {
  Camera3d c = Camera3d::Initial(kExtent, kZ, 30, 180);
  c.mode = CameraMode::Walk;
  // Setting a walk-mode state first shows that BirdsEye resets the mode and the angles.
  c.heading = 1;
  c.BirdsEye(kExtent, kZ);
  c.Update(kZ);
  EXPECT_EQ(c.mode, CameraMode::Orbit);
  // The elevation stops 0.01° past straight down and the azimuth 0.01° past zero, not exactly at
  // them.
  EXPECT_NEAR(Degrees(c.elevation), 90.01, 1e-4);
  EXPECT_NEAR(Degrees(c.azimuth), 0.01, 1e-4);
  EXPECT_NEAR(c.eyeX, 2150, 0.5);
  EXPECT_NEAR(c.eyeY, 1200, 0.5);
  EXPECT_GT(c.eyeZ, 800);
}

}  // namespace
}  // namespace varn
