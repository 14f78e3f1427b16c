/*
 * Checks StrokeString and StringWidth against pixel coordinates worked out by hand from
 * MakeTestFont, where one unit is one pixel at a height and width of 100. Each parameterised case
 * strokes a string into a StrokeBuffer, splits the points into runs by runLengths and compares
 * those runs. The cases vary placement, angle, alignment, style, rounding and tiny sizes. Further
 * tests cover filled fonts, the buffer's point limit and the width of a string.
 */
#include "fonts/StrokeString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fonts/TestFonts.h"

namespace varn {
namespace {

using StrokeRun = std::vector<PixelPoint>;

// Cuts the flat point list into runs by runLengths, and fails the test if the lengths do not add
// up to the number of points.
std::vector<StrokeRun> Runs(const StrokeBuffer& buffer) {
  std::vector<StrokeRun> runs;
  std::size_t next = 0;
  for (std::int32_t length : buffer.runLengths) {
    runs.emplace_back(buffer.points.begin() + static_cast<std::ptrdiff_t>(next),
                      buffer.points.begin() + static_cast<std::ptrdiff_t>(next + length));
    next += static_cast<std::size_t>(length);
  }
  EXPECT_EQ(next, buffer.points.size());
  return runs;
}

struct StrokeCase {
  const char* what;
  std::string text;
  TextPlacement placement;
  std::vector<StrokeRun> runs;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StrokeCase& c, std::ostream* out) {
  *out << c.what;
}

class StrokeStringCases : public ::testing::TestWithParam<StrokeCase> {};

// For the first case, pixel x is 1000 plus units × width / 100. Pixel y is 500 minus (units − 20)
// × height / 100, since the baseline sits 20 units above the glyph origin. So the top of 'L', at
// 100 units, lands on y 420.
TEST_P(StrokeStringCases, GivesTheseRuns) {
  const StrokeCase& c = GetParam();
  StrokeBuffer buffer;
  // In the italic case, the 'I' stem runs from its origin, 200 pixels below the baseline at y 700,
  // up to y -300. That top is 1000 pixels above the origin, so it shifts by 215.34, which rounds
  // to x 1215. In the bold right-aligned case, the width counts two advances of 60 and one offset
  // of 10, a total of 130, so the string starts at 870.
  StrokeString(MakeTestFont(1), c.text, c.placement, buffer);
  // Rounding halves to even: at width 50 the ends of 'h' fall at 2.5 and 7.5 pixels, which become
  // 2 and 8. The overline lies 90 units above the baseline, at 410, and the underline 10 below it,
  // at 510.
  EXPECT_EQ(Runs(buffer), c.runs) << c.what;
  // Test font 1 is not filled, so every case expects open polylines.
  EXPECT_FALSE(buffer.filled);
}

// The reference pixel is (1000, 500); 100 pixels high and wide unless said.
INSTANTIATE_TEST_SUITE_P(
    Placements, StrokeStringCases,
    ::testing::Values(
        StrokeCase{"angle 0: left end of the baseline on the reference pixel",
                   "L",
                   {.x = 1000, .y = 500, .height = 100, .width = 100},
                   {{{1000, 420}, {1000, 500}, {1050, 500}}}},
        StrokeCase{"angle 90: the string runs upwards",
                   "L",
                   {.angle = 90, .x = 1000, .y = 500, .height = 100, .width = 100},
                   {{{920, 500}, {1000, 500}, {1000, 450}}}},
        StrokeCase{"alignment 5: centred on the width, half the height above the baseline",
                   "LL",
                   {.x = 1000, .y = 500, .height = 100, .width = 100, .align = 5},
                   {{{940, 470}, {940, 550}, {990, 550}}, {{1000, 470}, {1000, 550}, {1050, 550}}}},
        StrokeCase{"alignment 2 and 8: right end, top",
                   "L",
                   {.x = 1000, .y = 500, .height = 100, .width = 100, .align = 2 | 8},
                   {{{940, 520}, {940, 600}, {990, 600}}}},
        StrokeCase{"italic: 0.21534196097 per pixel above the origin, none on it",
                   "I",
                   {.x = 1000, .y = 500, .height = 1000, .width = 100, .style = kStyleItalic},
                   {{{1000, 700}, {1215, -300}}}},
        StrokeCase{"bold: a second copy and every following character moved by the offset",
                   "LL",
                   {.x = 1000, .y = 500, .height = 100, .width = 100, .style = kStyleBold},
                   {{{1000, 420}, {1000, 500}, {1050, 500}},
                    {{1010, 420}, {1010, 500}, {1060, 500}},
                    {{1070, 420}, {1070, 500}, {1120, 500}},
                    {{1080, 420}, {1080, 500}, {1130, 500}}}},
        StrokeCase{"bold right-aligned: the width counts the offsets between characters",
                   "LL",
                   {.x = 1000,
                    .y = 500,
                    .height = 100,
                    .width = 100,
                    .align = kAlignRight,
                    .style = kStyleBold},
                   {{{870, 420}, {870, 500}, {920, 500}},
                    {{880, 420}, {880, 500}, {930, 500}},
                    {{940, 420}, {940, 500}, {990, 500}},
                    {{950, 420}, {950, 500}, {1000, 500}}}},
        StrokeCase{"an empty glyph only advances the pen",
                   " L",
                   {.x = 1000, .y = 500, .height = 100, .width = 100},
                   {{{1040, 420}, {1040, 500}, {1090, 500}}}},
        StrokeCase{"a segment not starting at the previous end begins a run",
                   "T",
                   {.x = 1000, .y = 500, .height = 100, .width = 100},
                   {{{1000, 420}, {1060, 420}}, {{1030, 420}, {1030, 500}}}},
        StrokeCase{"overline and underline per glyph",
                   "L",
                   {.x = 1000,
                    .y = 500,
                    .height = 100,
                    .width = 100,
                    .style = kStyleOverline | kStyleUnderline},
                   {{{1000, 420}, {1000, 500}, {1050, 500}},
                    {{1000, 410}, {1060, 410}},
                    {{1000, 510}, {1060, 510}}}},
        StrokeCase{"rounding halves to even",
                   "h",
                   {.x = 1000, .y = 500, .height = 100, .width = 50},
                   {{{1002, 500}, {1008, 500}}}},
        StrokeCase{"height at the smallest size draws nothing",
                   "L",
                   {.x = 1000, .y = 500, .height = 0.00001, .width = 100},
                   {}},
        StrokeCase{"width at the smallest size draws nothing",
                   "L",
                   {.x = 1000, .y = 500, .height = 100, .width = 0.00001},
                   {}}));

TEST(StrokeString, FilledFontMakesClosedPolygons) {
  // Only the font number differs: 999 gives an open polyline and 1000 a filled polygon, with the
  // same points.
  for (const auto& [number, filled] : {std::pair{999, false}, std::pair{1000, true}}) {
    StrokeBuffer buffer;
    StrokeString(MakeTestFont(number), "O", {.x = 0, .y = 100, .height = 100, .width = 100},
                 buffer);
    EXPECT_EQ(buffer.filled, filled) << number;
    // The four sides of the square join into one run of five points, because each segment starts
    // where the previous one ended; the run closes on its first point.
    EXPECT_EQ(Runs(buffer),
              (std::vector<StrokeRun>{{{0, 100}, {50, 100}, {50, 50}, {0, 50}, {0, 100}}}))
        << number;
  }
}

TEST(StrokeString, StopsAtTheLastGlyphThatFitsTheBuffer) {
  // Each "T" takes 4 points and 2 runs; 16383 points hold 4095 of them.
  const std::string text(5000, 'T');
  StrokeBuffer buffer;
  StrokeString(MakeTestFont(1), text, {.height = 10, .width = 10}, buffer);
  // Only whole glyphs are kept: a 4096th 'T' would need 16384 points. The 4095 that fit give two
  // runs each.
  EXPECT_EQ(buffer.runLengths.size(), 8190u);
  EXPECT_EQ(buffer.points.size(), 4u * 4095u);
}

TEST(StringWidth, SumsTheAdvancesWithoutTheBoldSpacing) {
  const TGCFont font = MakeTestFont(1);
  // Widths are in pixels. "LL" is 120 units at 50 pixels per 100 units, which gives 60. " I" is 40
  // + 20 units at width 100, also 60, whatever the height.
  EXPECT_DOUBLE_EQ(StringWidth(font, "LL", 100, 50), 60.0);
  EXPECT_DOUBLE_EQ(StringWidth(font, " I", 10, 100), 60.0);
  // A height at the smallest size, or a zero width, gives a width of zero.
  EXPECT_EQ(StringWidth(font, "LL", 0.00001, 50), 0.0);
  EXPECT_EQ(StringWidth(font, "LL", 100, 0), 0.0);
}

}  // namespace
}  // namespace varn
