/*
 * Drives DrawSymbol, DrawSymbols and OffsetPixel against a recording canvas that keeps each call's
 * kind, pixel points and pen, so results are checked as exact pixels. A placement gives the
 * insertion x and y, the scale along the symbol's north, the scale across it and a turning angle.
 * The single-symbol tests trace how these carry lines, circles, arcs and pixels. The last test
 * shows DrawSymbols skipping records by layer, clip window, point and library.
 */
#include "symbols/DrawSymbols.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "base/ArithmeticError.h"
#include "symbols/SymbolStrokes.h"
#include "tests/support/RecordingCanvas.h"

namespace varn {
namespace {

constexpr double kPi = std::numbers::pi;

// 10 pixels to the metre, the world origin at the bottom-left pixel (0, 100).
ViewRecord TestView() {
  // With Scale 10, the world point (5, 5) lands on pixel (50, 50): x times 10 to the right, and y
  // times 10 up from bottom row 100.
  ViewRecord view;
  view.Scale = 10;
  view.ClientWidth = 100;
  view.ClientHeight = 100;
  view.ClipXMin = 0;
  view.ClipYMin = 0;
  view.ClipXMax = 10;
  view.ClipYMax = 10;
  return view;
}

// firstInstruction is one-based and lastInstruction holds the instruction count minus one, so item
// 1 covers every instruction given. An empty list gives -1, which means a symbol with no
// instructions.
SymbolLibrary Library(std::vector<SymbolInstruction> instructions) {
  SymbolItem item{.number = 1, .firstInstruction = 1};
  item.lastInstruction = static_cast<std::int32_t>(instructions.size()) - 1;
  return {{item}, std::move(instructions)};
}

// A stroke of one metre towards north from the insertion point.
const SymbolLibrary kNorthStroke = Library({{kSymbolMove, 0, 0, 0}, {kSymbolLine, 1, 0, 0}});

std::vector<testing::CanvasCall> Draw(const SymbolLibrary& library, SymbolPlacement placement) {
  testing::RecordingCanvas canvas;
  // Symbol 1 is drawn with colour 0x0000FF, which the pixel test reads back as the pen.
  DrawSymbol(canvas, TestView(), library, 1, placement, 0x0000FF);
  return canvas.calls;
}

struct Placed {
  const char* what;
  SymbolPlacement placement;
  PixelPoint end;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Placed& c, std::ostream* out) {
  *out << c.what;
}

class NorthStroke : public ::testing::TestWithParam<Placed> {};

TEST_P(NorthStroke, LandsWhereScaleAndAngleTakeIt) {
  const auto calls = Draw(kNorthStroke, GetParam().placement);
  // The move records no call, so the single call is the line from the insertion pixel (50, 50).
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].what, "Line");
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{50, 50}, GetParam().end}))
      << GetParam().what;
}

// Traces: 1 m north is 10 pixels up, to (50, 40). Along-scale 2 doubles that, to (50, 30). Angle
// pi/2 turns north to east, to (60, 50). Angle pi with scale 2 goes 20 pixels down, to (50, 70).
// The across scale, even -1, has no effect on a stroke with no across part.
INSTANTIATE_TEST_SUITE_P(
    Cases, NorthStroke,
    ::testing::Values(Placed{"plain", {5, 5, 1, 1, 0}, {50, 40}},
                      Placed{"scale 2 along north", {5, 5, 2, 1, 0}, {50, 30}},
                      Placed{"scale across does not lengthen it", {5, 5, 1, 3, 0}, {50, 40}},
                      Placed{"quarter turn points east", {5, 5, 1, 1, kPi / 2}, {60, 50}},
                      Placed{"half turn points south", {5, 5, 2, 1, kPi}, {50, 70}},
                      Placed{"scale 0 counts as 1", {5, 5, 0, -1, 0}, {50, 40}}));

TEST(DrawSymbol, CircleRadiiFollowTheScalesAcrossAndAlong) {
  // The move's a = 1, times along-scale 2, puts the centre at pixel (50, 30). The radius 0.5,
  // times scale 1 or 2 and 10 pixels per metre, gives the box's half-width and half-height.
  const auto calls =
      Draw(Library({{kSymbolMove, 1, 0, 0}, {kSymbolCircle, 0.5f, 0, 0}}), {5, 5, 2, 1, 0});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].what, "Ellipse");
  // Centre 2 m north of the insertion point; 5 pixels across, 10 along north.
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{45, 20}, {55, 40}}));
}

TEST(DrawSymbol, ArcRunsCounterClockwiseFromBToC) {
  // Radius 1 around the insertion point, from east (b = pi/2) to west.
  const auto library =
      Library({{kSymbolMove, 0, 0, 0},
               {kSymbolArc, 1, static_cast<float>(kPi / 2), static_cast<float>(3 * kPi / 2)}});
  auto calls = Draw(library, {5, 5, 1, 1, 0});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].what, "Arc");
  // An arc is recorded as the two corners of its circle's box, then its start and end points. b =
  // pi/2 lands east, at (60, 50), so arc angles count from north towards east, like the placement
  // angle.
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{40, 40}, {60, 60}, {60, 50}, {40, 50}}));
  // Turned a quarter: from south to north.
  calls = Draw(library, {5, 5, 1, 1, kPi / 2});
  ASSERT_EQ(calls.size(), 1u);
  // The placement angle is added to both ends: the start, pi/2 + pi/2 = pi, points south to (50,
  // 60), and the end points north.
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{40, 40}, {60, 60}, {50, 60}, {50, 40}}));
}

TEST(DrawSymbol, ArcWhoseEndsMeetIsLeftOut) {
  // The first arc has equal start and end angles. The second has different angles but a radius of
  // 0.01 m, a tenth of a pixel, so both of its ends fall on one pixel.
  const auto calls =
      Draw(Library({{kSymbolArc, 1, 1, 1}, {kSymbolArc, 0.01f, 0, 3}}), {5, 5, 1, 1, 0});
  EXPECT_TRUE(calls.empty());
}

TEST(DrawSymbol, PixelsTakeTheColourAndBecomeTheCurrentPoint) {
  // The pixel's a = 1 goes 1 m north and its b = 1 goes 1 m east, giving (60, 40). The following
  // line starts there and runs back to the insertion pixel.
  const auto calls =
      Draw(Library({{kSymbolPixel, 1, 1, 0}, {kSymbolLine, 0, 0, 0}}), {5, 5, 1, 1, 0});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].what, "Pixel");
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{60, 40}}));
  EXPECT_EQ(calls[0].pen, 0x0000FF);
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{60, 40}, {50, 50}}));
}

TEST(DrawSymbol, GrowsWithTheView) {
  ViewRecord view = TestView();
  view.Scale = 20;
  testing::RecordingCanvas canvas;
  // At 20 pixels to the metre, point (2, 2) is pixel (40, 60), and the 1 m stroke spans 20 pixels
  // up to (40, 40).
  DrawSymbol(canvas, view, kNorthStroke, 1, {2, 2, 1, 1, 0}, 0);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].points, (std::vector<PixelPoint>{{40, 60}, {40, 40}}));
}

// Layers 1 (on, red) and 2 (off); points 1 inside the clip window, 2 outside.
Project SymbolProject() {
  Project project;
  // A negative layer number marks layer 2 as off, which is why the symbol record on layer 2 below
  // is skipped.
  project.LayerTable.Assign({LayerRecord{.number = 1, .colour = 0x0000FF},
                             LayerRecord{.number = -2, .colour = 0x00FF00},
                             LayerRecord{.number = 3, .colour = 0xFF0000}});
  project.PointTable.Assign(
      {PointRecord{.number = 1, .x = 5, .y = 5}, PointRecord{.number = 2, .x = 5, .y = 10}});
  return project;
}

// A stroke beyond the pixel range is arithmetic the redraw's guard ends
// quietly, not a fault: the fuzzer found a circle that reached it.
TEST(DrawSymbol, PixelsBeyondTheIntRangeAreAnArithmeticError) {
  // 2,100,000,000 still fits a 32-bit int, whose maximum is 2,147,483,647. Another 100,000,000 in
  // either direction goes past that limit and throws.
  EXPECT_EQ(OffsetPixel(2'000'000'000, 100'000'000), 2'100'000'000);
  EXPECT_THROW(OffsetPixel(2'100'000'000, 100'000'000), ArithmeticError);
  EXPECT_THROW(OffsetPixel(-2'100'000'000, -100'000'000), ArithmeticError);
}

TEST(DrawSymbols, DrawsOnlyWhatIsOnInsideAndInTheLibrary) {
  Project project = SymbolProject();
  // Only the first record, its repeat and the layer-3 record draw. The others are on the off
  // layer, at point 2 outside the clip window, for symbol 2 that the library lacks, or at point 9
  // that the point table lacks.
  project.SymbolTable.Assign({SymbolRecord{.point = 1, .symbol = 1, .layer = 1},
                              SymbolRecord{.point = 1, .symbol = 1, .layer = 2},
                              SymbolRecord{.point = 2, .symbol = 1, .layer = 1},
                              SymbolRecord{.point = 1, .symbol = 2, .layer = 1},
                              SymbolRecord{.point = 9, .symbol = 1, .layer = 1},
                              SymbolRecord{.point = 1, .symbol = 1, .layer = 1},
                              SymbolRecord{.point = 1, .symbol = 1, .layer = 3}});
  testing::RecordingCanvas canvas;
  std::vector<Colour> pens;
  DrawSymbols(canvas, TestView(), kNorthStroke, project,
              [&](const LayerRecord& layer) { pens.push_back(layer.colour); });
  EXPECT_EQ(canvas.calls.size(), 3u);
  // Three symbols are drawn but only two colours are reported, so the repeated record on layer 1
  // does not report layer 1 a second time.
  EXPECT_EQ(pens, (std::vector<Colour>{0x0000FF, 0xFF0000}));
}

}  // namespace
}  // namespace varn
