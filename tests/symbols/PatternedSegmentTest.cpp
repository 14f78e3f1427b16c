/*
 * Tests PatternSegment, which lays a line type's repeating pattern along one pixel segment and
 * returns its marks as lines, circles and pixels, and DrawPatternedSegment, which sends those
 * marks to a canvas. Record values place marks along (a) and across (b) the segment and are
 * divided into pixels. A Start record sets the reference point, and a Scale record sets the
 * divisor and the fitting mode. Undefined types, tiny periods and short segments fall back to one
 * plain line or to nothing.
 */
#include "symbols/PatternedSegment.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RecordingCanvas.h"

namespace varn {
namespace {

// Type 1: a 15-pixel dash in every 30-pixel period, fitted by `fit`.
LineTypeLibrary DashLibrary(int fit) {
  // With divisor 10, the Line record's a = 150 becomes the 15-pixel dash. The Start and Move at 0
  // put that dash at the beginning of each period.
  return LineTypeLibrary({{1, kPatternStart, 0, 0},
                          {1, kPatternScale, 10, static_cast<std::int16_t>(fit)},
                          {1, kPatternMove, 0, 0},
                          {1, kPatternLine, 150, 0}});
}

PixelSegment H(int from, int to, int y = 0) {
  return {{from, y}, {to, y}};
}

TEST(PatternSegment, CentredWithLinesPutsWholePeriodsInTheMiddleAndPlainEnds) {
  // 111 pixels are 3.7 periods: 3 periods, 0.35 of a period plain at each end.
  const auto marks = PatternSegment(DashLibrary(kFitCentredLine), 1, {0, 0}, {111, 0});
  // The dashes start at 10, 40 and 70, one per period. Plain line runs from 0 to the first period
  // and from the last period's end, 100, to 111.
  EXPECT_EQ(marks.lines,
            (std::vector<PixelSegment>{H(0, 10), H(10, 26), H(40, 56), H(70, 86), H(100, 111)}));
}

TEST(PatternSegment, CentredLeavesTheEndsEmpty) {
  const auto marks = PatternSegment(DashLibrary(kFitCentred), 1, {0, 0}, {111, 0});
  EXPECT_EQ(marks.lines, (std::vector<PixelSegment>{H(10, 26), H(40, 56), H(70, 86)}));
}

TEST(PatternSegment, StretchedFillsTheSegmentWithWholePeriods) {
  // 75 pixels are 2.5 periods: 2 periods of 37.5 pixels, the dash grown alike.
  const auto marks = PatternSegment(DashLibrary(kFitStretched), 1, {0, 0}, {75, 0});
  // The dash grows by the same factor, 37.5 / 30, to 18.75 pixels. The first dash runs 0 to 19,
  // and the second runs 37.5 to 56.25, drawn 38 to 56.
  EXPECT_EQ(marks.lines, (std::vector<PixelSegment>{H(0, 19), H(38, 56)}));
}

TEST(PatternSegment, WithoutAScaleRecordTheModeIsCentredWithLines) {
  const LineTypeLibrary library(
      {{1, kPatternStart, 0, 0}, {1, kPatternMove, 0, 0}, {1, kPatternLine, 150, 0}});
  // The output equals that of the divisor-10, centred-with-lines library, so here a type with no
  // scale record behaves as divisor 10 in that mode.
  EXPECT_EQ(PatternSegment(library, 1, {0, 0}, {111, 0}),
            PatternSegment(DashLibrary(kFitCentredLine), 1, {0, 0}, {111, 0}));
}

struct ShortSegment {
  int fit;
  std::vector<PixelSegment> lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShortSegment& c, std::ostream* out) {
  *out << "fit " << c.fit;
}

class ShorterThanAPeriod : public ::testing::TestWithParam<ShortSegment> {};

TEST_P(ShorterThanAPeriod, IsPlainOrNothing) {
  // The 20-pixel segment is shorter than the 30-pixel period. Centred draws nothing, while
  // centred-with-lines and stretched draw it as one plain line.
  const auto marks = PatternSegment(DashLibrary(GetParam().fit), 1, {5, 5}, {25, 5});
  EXPECT_EQ(marks.lines, GetParam().lines);
  EXPECT_TRUE(marks.circles.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, ShorterThanAPeriod,
                         ::testing::Values(ShortSegment{kFitCentred, {}},
                                           ShortSegment{kFitCentredLine, {H(5, 25, 5)}},
                                           ShortSegment{kFitStretched, {H(5, 25, 5)}}));

TEST(PatternSegment, TurnsWithTheSegmentAndPutsAcrossToItsRight) {
  // A 5-pixel tick across the line in the middle of each period.
  const LineTypeLibrary library({{4, kPatternStart, 0, 0},
                                 {4, kPatternScale, 10, kFitCentred},
                                 {4, kPatternMove, 150, 0},
                                 {4, kPatternLine, 150, 50}});
  // The move's 150 puts the tick 15 pixels along, and the line's b = 50 makes it 5 pixels across.
  // 60 pixels hold two whole periods, so the ticks sit at 15 and 45. Going down, across points to
  // -x; going left, it points to -y.
  const auto down = PatternSegment(library, 4, {0, 0}, {0, 60});
  EXPECT_EQ(down.lines, (std::vector<PixelSegment>{{{0, 15}, {-5, 15}}, {{0, 45}, {-5, 45}}}));
  const auto left = PatternSegment(library, 4, {60, 0}, {0, 0});
  EXPECT_EQ(left.lines, (std::vector<PixelSegment>{{{45, 0}, {45, -5}}, {{15, 0}, {15, -5}}}));
}

TEST(PatternSegment, PlacesTheReferencePointOnThePatternStart) {
  const LineTypeLibrary library({{6, kPatternStart, 100, 0},
                                 {6, kPatternScale, 10, kFitCentred},
                                 {6, kPatternMove, 100, 0},
                                 {6, kPatternLine, 200, 0}});
  // The Start record's a = 100 is taken off the later positions, so the dash from 100 to 200 lands
  // at 0 to 10 pixels in each period.
  const auto marks = PatternSegment(library, 6, {0, 0}, {60, 0});
  EXPECT_EQ(marks.lines, (std::vector<PixelSegment>{H(0, 10), H(30, 40)}));
}

TEST(PatternSegment, CirclesGoAroundTheirMoveAndPixelsIncludeTheLastPoint) {
  const LineTypeLibrary library({{3, kPatternStart, 0, 0},
                                 {3, kPatternScale, 10, kFitStretched},
                                 {3, kPatternMove, 150, 0},
                                 {3, kPatternCircle, 50, 0},
                                 {3, kPatternPixel, 250, 0}});
  // Stretched over 60 pixels, the pattern gives two 30-pixel periods. Each circle is centred on
  // its move point 15 pixels in, with a = 50 giving a 5-pixel radius. Each pixel lands 25 pixels
  // in.
  const auto marks = PatternSegment(library, 3, {0, 0}, {60, 0});
  EXPECT_TRUE(marks.lines.empty());
  EXPECT_EQ(marks.circles, (std::vector<PixelCircle>{{{15, 0}, 5}, {{45, 0}, 5}}));
  EXPECT_EQ(marks.pixels, (std::vector<PixelPoint>{{25, 0}, {55, 0}}));
}

TEST(PatternSegment, ScaleRecordsDivideThePatternSize) {
  // Divisor 10 * 10 / 5 = 20: a period of 15 pixels, the dash 7.5 of them.
  const LineTypeLibrary library({{1, kPatternStart, 0, 0},
                                 {1, kPatternScale, 5, kFitCentred},
                                 {1, kPatternMove, 0, 0},
                                 {1, kPatternLine, 150, 0}});
  // A period of 15 and a dash of 7.5 give dashes from 0 to 7.5 and 15 to 22.5, drawn 0 to 8 and 15
  // to 23.
  const auto marks = PatternSegment(library, 1, {0, 0}, {30, 0});
  EXPECT_EQ(marks.lines, (std::vector<PixelSegment>{H(0, 8), H(15, 23)}));
}

TEST(PatternSegment, UndefinedTypesAndPeriodsBelowAPixelArePlain) {
  // Three scale records with a = 1 shrink the period below a pixel, so the whole segment is drawn
  // plain.
  const LineTypeLibrary fine({{1, kPatternStart, 0, 0},
                              {1, kPatternScale, 1, kFitCentred},
                              {1, kPatternScale, 1, kFitCentred},
                              {1, kPatternScale, 1, kFitCentred},
                              {1, kPatternMove, 0, 0},
                              {1, kPatternLine, 150, 0}});
  const std::vector<PixelSegment> plain = {{{3, 4}, {300, 200}}};
  EXPECT_EQ(PatternSegment(fine, 1, {3, 4}, {300, 200}).lines, plain);
  // Type 0, a type the library lacks and an empty library all fall back to one plain line.
  EXPECT_EQ(PatternSegment(DashLibrary(kFitCentred), 0, {3, 4}, {300, 200}).lines, plain);
  EXPECT_EQ(PatternSegment(DashLibrary(kFitCentred), 2, {3, 4}, {300, 200}).lines, plain);
  EXPECT_EQ(PatternSegment(LineTypeLibrary(), 1, {3, 4}, {300, 200}).lines, plain);
}

TEST(PatternSegment, ZeroLengthSegmentIsAPlainPoint) {
  // Even in stretched mode, a segment of zero length comes back as a zero-length line at its
  // point.
  const auto marks = PatternSegment(DashLibrary(kFitStretched), 1, {7, 7}, {7, 7});
  EXPECT_EQ(marks.lines, (std::vector<PixelSegment>{{{7, 7}, {7, 7}}}));
}

TEST(DrawPatternedSegment, HandsLinesToTheCanvasInOneCallAndPixelsInTheLineColour) {
  const LineTypeLibrary library({{3, kPatternStart, 0, 0},
                                 {3, kPatternScale, 10, kFitStretched},
                                 {3, kPatternMove, 0, 0},
                                 {3, kPatternLine, 100, 0},
                                 {3, kPatternMove, 150, 0},
                                 {3, kPatternCircle, 50, 0},
                                 {3, kPatternPixel, 250, 0}});
  testing::RecordingCanvas canvas;
  // The pen set here, not the colour passed to DrawPatternedSegment, is the one the lines are
  // drawn with.
  canvas.SetPen(0x123456, 2, PenStyle::Solid, MixMode::Copy);
  DrawPatternedSegment(canvas, library, 3, 0x00FF00, {0, 0}, {60, 0});
  ASSERT_EQ(canvas.calls.size(), 5u);
  EXPECT_EQ(canvas.calls[0].what, "Lines");
  // All dash ends go in one Lines call as pairs: the dash from 0 to 100 units is 0 to 10 pixels,
  // repeated at 30 to 40.
  EXPECT_EQ(canvas.calls[0].points, (std::vector<PixelPoint>{{0, 0}, {10, 0}, {30, 0}, {40, 0}}));
  EXPECT_EQ(canvas.calls[0].pen, 0x123456);
  EXPECT_EQ(canvas.calls[1].what, "Ellipse");
  // The first circle, with centre 15 and radius 5, is recorded as its box from (10, -5) to (20, 5)
  // with a clear brush, so it is not filled.
  EXPECT_EQ(canvas.calls[1].points, (std::vector<PixelPoint>{{10, -5}, {20, 5}}));
  EXPECT_EQ(canvas.calls[1].brushStyle, BrushStyle::Clear);
  // The two ellipses come before the two pixels, and the pixels take the line colour passed in,
  // 0x00FF00.
  EXPECT_EQ(canvas.calls[3].what, "Pixel");
  EXPECT_EQ(canvas.calls[3].points, (std::vector<PixelPoint>{{25, 0}}));
  EXPECT_EQ(canvas.calls[3].pen, 0x00FF00);
}

}  // namespace
}  // namespace varn
