/*
 * Covers small drawing helpers one at a time: segment clipping, pen widths for plotting
 * thicknesses, the text and colour of point labels, and hatching cut to an outline and to a
 * window.
 */
#include <gtest/gtest.h>

#include "graphics/ClipSegment.h"
#include "graphics/Hatching.h"
#include "graphics/PenWidth.h"
#include "graphics/PointLabels.h"
#include "model/Palette.h"

namespace varn {
namespace {

struct ClipCase {
  WorldPoint p1, p2;
  bool visible;
  // The q fields are left empty and ignored for cases marked not visible.
  WorldPoint q1, q2;  // the ends after clipping, when visible
};

TEST(ClipSegment, CutsSegmentsToTheClipWindow) {
  // The window runs from 0 to 10 on both axes.
  ViewRecord view;
  view.ClipYMin = 0;
  view.ClipXMin = 0;
  view.ClipYMax = 10;
  view.ClipXMax = 10;
  const ClipCase cases[] = {
      {{2, 3}, {8, 7}, true, {2, 3}, {8, 7}},        // inside
      {{-5, 5}, {5, 5}, true, {0, 5}, {5, 5}},       // across the west edge
      {{5, -5}, {5, 15}, true, {5, 0}, {5, 10}},     // through south and north
      {{-1, 11}, {11, -1}, true, {0, 10}, {10, 0}},  // corner to corner
      {{-3, 2}, {-1, 9}, false, {}, {}},             // wholly west
      {{-3, 8}, {3, 14}, false, {}, {}},             // passes the north-west corner
      {{12, 12}, {20, 30}, false, {}, {}},           // north-east, both ends
  };
  // ClipSegment moves the ends in place and reports whether any part stays visible, so each case
  // works on copies.
  for (const ClipCase& c : cases) {
    WorldPoint a = c.p1;
    WorldPoint b = c.p2;
    ASSERT_EQ(ClipSegment(view, a, b), c.visible) << c.p1.y << "," << c.p1.x;
    if (!c.visible) continue;
    EXPECT_NEAR(a.y, c.q1.y, 1e-12);
    EXPECT_NEAR(a.x, c.q1.x, 1e-12);
    EXPECT_NEAR(b.y, c.q2.y, 1e-12);
    EXPECT_NEAR(b.x, c.q2.x, 1e-12);
  }
}

TEST(PenWidthOf, StepsOfThePlottingPens) {
  const struct {
    double thickness;
    bool shown;
    int width;
  } cases[] = {{0.35, false, 1}, {0.1, true, 1},  {0.24, true, 2}, {0.35, true, 3},
               {0.4, true, 4},   {0.5, true, 5},  {0.6, true, 6},  {0.7, true, 7},
               {0.98, true, 8},  {0.99, true, 9}, {1.19, true, 9}, {1.2, true, 10},
               {2.0, true, 10},  {2.5, true, 11}, {3.5, true, 12}, {-0.5, true, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(PenWidthOf(c.thickness, c.shown), c.width) << c.thickness;
  }
}

TEST(PointLabels, ElevationBlankStandsOnThePoint) {
  const struct {
    double z;
    const char* text;
    int lead;
  } cases[] = {{7.25, "7 25", 1}, {-2.5, "-2 50", 2}, {1234.5, "1234 50", 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(ElevationText(c.z), c.text);
    EXPECT_EQ(ElevationLeadCharacters(c.z), c.lead) << c.z;
  }
}

TEST(PointLabels, NumbersAreCutToTheDigitsAsked) {
  // Only the last `digits` digits are kept, and zero digits give an empty text.
  EXPECT_EQ(PointNumberText(123456, 0), "");
  EXPECT_EQ(PointNumberText(123456, 2), "56");
  EXPECT_EQ(PointNumberText(123456, 5), "23456");
  EXPECT_EQ(PointNumberText(123456, 6), "123456");
}

TEST(PointLabels, ElevationColourStaysInThePalette) {
  // Range 0..150: ten metres a band; far above the range is still a colour.
  EXPECT_EQ(ElevationColour(0, 0, 150), kPalette16[2]);
  EXPECT_EQ(ElevationColour(70, 0, 150), kPalette16[7]);
  EXPECT_EQ(ElevationColour(200, 0, 150), kPalette16[5]);
  EXPECT_EQ(ElevationColour(5000, 0, 150), kPalette16[15]);
}

TEST(Hatching, ParallelLinesCutToTheOutline) {
  const WorldPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const HatchWindow everywhere{{-100, -100}, {100, 100}};
  // The arguments are the outline, a spacing of 2.5, an angle of 0, the window, and a cap of 1000
  // lines.
  const std::vector<HatchLine> lines = HatchLines(square, 2.5, 0, everywhere, 1000);
  // Northings 0, 2.5, 5, 7.5 cross the square; 10 only touches its top.
  ASSERT_EQ(lines.size(), 4u);
  // Each line crosses the whole square and keeps one constant value along it.
  for (const HatchLine& line : lines) {
    EXPECT_NEAR(std::min(line.from.y, line.to.y), 0, 1e-9);
    EXPECT_NEAR(std::max(line.from.y, line.to.y), 10, 1e-9);
    EXPECT_NEAR(line.from.x, line.to.x, 1e-9);
  }
}

TEST(Hatching, OnlyWhatTheWindowShowsAndNeverEndless) {
  const WorldPoint square[] = {{0, 0}, {1e6, 0}, {1e6, 1e6}, {0, 1e6}};
  const HatchWindow small{{10, 10}, {20, 20}};
  // With a window from 10 to 20 and a spacing of 1, the lines at 10 through 20 give 11. The cap of
  // 50 bounds a near-zero spacing, and a zero spacing gives no lines.
  EXPECT_EQ(HatchLines(square, 1, 0, small, 1000).size(), 11u);
  EXPECT_EQ(HatchLines(square, 1e-12, 0, small, 50).size(), 50u);
  EXPECT_TRUE(HatchLines(square, 0, 0, small, 50).empty());
}

}  // namespace
}  // namespace varn
