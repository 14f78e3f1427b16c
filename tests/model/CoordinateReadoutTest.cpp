/*
 * Tests the coordinate readout: the zone read from project parameters, inverse Transverse Mercator
 * checked against GeographicLib's forward projection, degrees-minutes-seconds text, bearing in
 * grads and direction in degrees, the running total of clicked distances, and the text lines for a
 * cursor.
 */
#include "model/CoordinateReadout.h"

#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>

#include "model/ProjectParameters.h"

namespace varn {
namespace {

TEST(CoordinateReadout, ZoneComesFromTheProjectParameters) {
  ProjectParameters p = ProjectParameters::ForNewProject();
  p.SetFlag(ProjectParameters::kSixDegreeZones, true);
  p.SetFlag(ProjectParameters::kInternationalEllipsoid, false);
  p.raw.Set(ProjectParameters::kCentralMeridian, 33);
  const ProjectionZone zone = ZoneOf(p);
  EXPECT_TRUE(zone.sixDegreeZones);
  EXPECT_FALSE(zone.internationalEllipsoid);
  EXPECT_EQ(zone.centralMeridian, 33);
}

TEST(CoordinateReadout, TheFalseEastingOnTheEquatorIsTheCentralMeridian) {
  // At easting 500000, the false easting, and northing 0, the inverse lands on the equator at the
  // central meridian.
  const GeographicPosition at = InverseTransverseMercator({true, false, 39}, 500000, 0);
  EXPECT_DOUBLE_EQ(at.latitude, 0);
  EXPECT_DOUBLE_EQ(at.longitude, 39);
}

// A point near Ankara projected forward with each zone's ellipsoid and scale
// comes back to where it was; the two zones give different plan coordinates.
TEST(CoordinateReadout, InverseOfEachZoneAndEllipsoid) {
  const struct {
    ProjectionZone zone;
    double a, f, k;
  } cases[] = {
      {{false, true, 33}, 6378388, 1 / 297.0, 1},
      {{true, true, 33}, 6378388, 1 / 297.0, 0.9996},
      {{false, false, 33}, 6378137, 1 / 298.257222101, 1},
      {{true, false, 33}, 6378137, 1 / 298.257222101, 0.9996},
  };
  for (const auto& c : cases) {
    double x = 0, y = 0;
    // Forward with central meridian 33 gives an easting relative to the meridian, so the false
    // easting 500000 is added before the inverse; the northing is used unchanged.
    GeographicLib::TransverseMercator(c.a, c.f, c.k).Forward(33, 39.92, 32.85, x, y);
    const GeographicPosition at = InverseTransverseMercator(c.zone, x + 500000, y);
    EXPECT_NEAR(at.latitude, 39.92, 1e-9);
    EXPECT_NEAR(at.longitude, 32.85, 1e-9);
  }
  const GeographicPosition threeDegree =
      InverseTransverseMercator({false, true, 33}, 487000, 4419000);
  const GeographicPosition utm = InverseTransverseMercator({true, true, 33}, 487000, 4419000);
  // The same plan coordinates must give positions that differ between the two zone scales.
  EXPECT_GT(std::abs(threeDegree.latitude - utm.latitude), 1e-4);
}

TEST(CoordinateReadout, DegreesMinutesSeconds) {
  const struct {
    double degrees;
    const char* text;
  } cases[] = {
      {39.5, "39°30'0.00000\""},
      {32.8541666666667, "32°51'15.00000\""},
      {29.99999999999, "30°0'0.00000\""},
      {-0.25, "-0°15'0.00000\""},
  };
  for (const auto& c : cases) EXPECT_EQ(DegreesMinutesSeconds(c.degrees), c.text) << c.degrees;
}

TEST(CoordinateReadout, BearingAndDirection) {
  const WorldPoint o{0, 0};
  const struct {
    WorldPoint to;
    double grads, degrees;
  } cases[] = {
      {{0, 10}, 0, 90},      // north
      {{10, 0}, 100, 0},     // east
      {{0, -10}, 200, 270},  // south
      {{-10, 0}, 300, 180},  // west
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(GridBearingGrads(o, c.to), c.grads, 1e-12);
    EXPECT_NEAR(DirectionDegrees(o, c.to), c.degrees, 1e-12);
  }
}

TEST(CoordinateReadout, ClicksAddUpUntilARightClick) {
  ClickedDistances clicks;
  clicks.Click({0, 0}, false);
  clicks.Click({3, 4}, false);
  clicks.Click({3, 14}, false);
  // The legs are 5 (a 3-4-5 triangle) and 10, so the total is 15.
  EXPECT_DOUBLE_EQ(clicks.Total(), 15);
  // A right click clears the total and starts again from that point, so the next click 6 m away
  // gives 6.
  clicks.Click({100, 100}, true);
  EXPECT_DOUBLE_EQ(clicks.Total(), 0);
  clicks.Click({100, 106}, false);
  EXPECT_DOUBLE_EQ(clicks.Total(), 6);
}

TEST(CoordinateReadout, LinesForACursor) {
  ClickedDistances clicks;
  clicks.Click({500000, 4400000}, false);
  const ReadoutLines lines =
      Readout({true, false, 33}, {500030, 4400040}, {500000, 4400000}, clicks);
  EXPECT_EQ(lines.y, "Y=500030.000");
  EXPECT_EQ(lines.x, "X=4400040.000");
  EXPECT_EQ(lines.dy, "dY=30.000");
  EXPECT_EQ(lines.dx, "dX=40.000");
  EXPECT_EQ(lines.dl, "dL=50.000");
  EXPECT_EQ(lines.bearing, "Semt=40.9666 Gra");
  EXPECT_EQ(lines.direction, "A=53.1301 Deg");
  EXPECT_EQ(lines.total, "L=0.000");
  EXPECT_EQ(lines.longitude, "Boy.=33°0'1.26065\"");
  EXPECT_EQ(lines.latitude, "Enl.=39°45'0.96454\"");
}

}  // namespace
}  // namespace varn
