/*
 * Checks the pure helpers behind contour labels. They cover how many decimals a stored interval
 * needs, which levels draw dashed at a scale, how a level is written as text, and where and at
 * what angle a label sits between two points.
 */
#include "graphics/ContourLabels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varn {
namespace {

TEST(ContourLabels, DecimalsComeFromTheStoredInterval) {
  // Worked cases: whole intervals need none, 1.2 and 0.1 need one, 0.25 and 2.05 need two.
  const std::pair<double, int> cases[] = {{1.0, 0}, {5.0, 0},  {0.5, 1}, {1.2, 1},
                                          {0.1, 1}, {0.25, 2}, {2.05, 2}};
  for (const auto& [interval, decimals] : cases) {
    EXPECT_EQ(LabelDecimals(interval), decimals) << interval;
  }
}

TEST(ContourLabels, DashedLevelsAreTheFractionalOnesAndOddOnesAtSmallScales) {
  struct Case {
    double level;
    std::int32_t scale;
    bool dashed;
  };
  // Odd levels dash at scales of 2000 and 5000 but not at 1000, and -5 counts as odd. Levels
  // within a tiny step of a whole number count as whole. 100.005 counts as whole, but 100.02
  // counts as fractional.
  const Case cases[] = {
      {5, 2000, true},
      {4, 2000, false},
      {5, 5000, true},
      {5, 1000, false},
      {4.5, 1000, true},
      {4.5, 2000, true},
      {-4.5, 1000, true},
      {-5, 2000, true},
      {100.99999999999994, 1000, false},
      {101.00000000000006, 2000, true},
      {100.005, 1000, false},
      {100.02, 1000, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContourDashed(c.level, c.scale), c.dashed) << c.level << " " << c.scale;
  }
}

TEST(ContourLabels, LevelsAreWrittenInFourPlaces) {
  struct Case {
    double level;
    int decimals;
    std::string text;
  };
  // Text is padded on the left to four characters but never cut, as 12345 and 101.5 show. Zero
  // decimals are dropped, so -4 and 100.0004 print without a point.
  const Case cases[] = {
      {12, 0, "  12"},       {100.99999999999994, 1, " 101"},
      {1234, 0, "1234"},     {12345, 0, "12345"},
      {-4.5, 1, "-4.5"},     {-4, 1, "  -4"},
      {101.5, 1, "101.5"},   {12.25, 2, "12.25"},
      {100.0004, 2, " 100"},
  };
  for (const Case& c : cases) EXPECT_EQ(ContourLabelText(c.level, c.decimals), c.text) << c.level;
}

TEST(ContourLabels, ALabelReadsFromItsWesternEndAndSitsCentredOnTheContour) {
  struct Case {
    WorldPoint start, end;
    double angle;
    WorldPoint anchor;
  };
  const double r = std::sqrt(0.5);
  // Angles come back from 0 up to 360, so a south-east heading reads 315 rather than -45. The
  // anchor is the start offset by one unit at right angles, turned with the label.
  const Case cases[] = {
      // Due east: the baseline half a height (1) south of the start.
      {{0, 0}, {10, 0}, 0, {0, -1}},
      // Given from east to west: the western end anchors all the same.
      {{10, 0}, {0, 0}, 0, {0, -1}},
      // North-east and south-east.
      {{0, 0}, {10, 10}, 45, {r, -r}},
      {{0, 0}, {10, -10}, 315, {-r, -r}},
      // Due north, either way round: the southern end anchors.
      {{0, 10}, {0, 0}, 90, {1, 0}},
  };
  for (const Case& c : cases) {
    // Swapping start and end gives the same result, as the second and last cases show.
    const LabelPlacement placement = PlaceContourLabel(c.start, c.end, 1.0);
    EXPECT_NEAR(placement.angle, c.angle, 1e-3) << c.angle;
    EXPECT_NEAR(placement.anchor.y, c.anchor.y, 1e-3) << c.angle;
    EXPECT_NEAR(placement.anchor.x, c.anchor.x, 1e-3) << c.angle;
  }
}

}  // namespace
}  // namespace varn
