/*
 * Checks DrawSymbolPicture, which fills a 32 by 32 square with the button face brush. It then
 * draws the symbol's instructions scaled so the longer side of the extent spans 32 pixels, with
 * north pointing up the screen. Sides of zero width are ignored, strokes beyond the pixel range
 * are dropped, and a missing symbol leaves only the fill.
 */
#include "symbols/SymbolPicture.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RecordingCanvas.h"

namespace varn {
namespace {

// Gives the one symbol every instruction: it starts at index 1, and lastInstruction is one less
// than the count.
SymbolLibrary Library(SymbolItem item, std::vector<SymbolInstruction> instructions) {
  item.firstInstruction = 1;
  item.lastInstruction = static_cast<std::int32_t>(instructions.size()) - 1;
  return {{item}, std::move(instructions)};
}

// A diagonal from the south-west corner of the extent to its north-east one.
const std::vector<SymbolInstruction> kDiagonal = {{kSymbolMove, -1, -1, 0}, {kSymbolLine, 1, 1, 0}};

// Draws the library's symbol 1 with its square's top-left at the given point and returns the
// recorded calls.
std::vector<testing::CanvasCall> Picture(const SymbolLibrary& library, PixelPoint at = {}) {
  testing::RecordingCanvas canvas;
  DrawSymbolPicture(canvas, library, 1, at);
  return canvas.calls;
}

TEST(SymbolPicture, FitsTheExtentIntoThirtyTwoPixelsOnTheButtonFace) {
  // Two units each way make 16 pixels per unit, so the south-west corner is the square's
  // bottom-left (0, 32).
  const auto calls = Picture(Library({.minA = -1, .minB = -1, .maxA = 1, .maxB = 1}, kDiagonal));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].what, "FillRect");
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{0, 0}, {32, 32}}));
  EXPECT_EQ(calls[0].brush, kButtonFace);
  EXPECT_EQ(calls[1].what, "Line");
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{0, 32}, {32, 0}}));
  EXPECT_EQ(calls[1].pen, 0);
}

TEST(SymbolPicture, TheLongerSideDecidesTheScale) {
  // 4 units north, 2 east: 8 pixels to the unit.
  const auto calls =
      Picture(Library({.minA = -1, .minB = -1, .maxA = 3, .maxB = 1}, kDiagonal), {100, 200});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].points, (std::vector<PixelPoint>{{100, 200}, {132, 232}}));
  // The start (-1, -1) sits at the foot (100, 232), and the end (1, 1) lies two units north and
  // east, at 232 - 16 and 100 + 16.
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{100, 232}, {116, 216}}));
}

TEST(SymbolPicture, ASideWithoutWidthDoesNotCount) {
  const std::vector<SymbolInstruction> northward = {{kSymbolMove, 0, 0, 0}, {kSymbolLine, 2, 0, 0}};
  auto calls = Picture(Library({.minA = 0, .minB = 0, .maxA = 2, .maxB = 0}, northward));
  ASSERT_EQ(calls.size(), 2u);
  // The east side has no width, so only the two units north count, giving 16 pixels per unit.
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{0, 32}, {0, 0}}));
  // No extent at all: 32 pixels to the unit.
  calls = Picture(Library({}, {{kSymbolMove, 0, 0, 0}, {kSymbolLine, 0.5f, 0.25f, 0}}));
  ASSERT_EQ(calls.size(), 2u);
  // The point (0.5, 0.25) lies 16 pixels up and 8 across.
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{0, 32}, {8, 16}}));
}

// A damaged library: a tiny extent with a far stroke puts the stroke's end
// billions of pixels away. The picture keeps what came before it.
TEST(SymbolPicture, AStrokeBeyondThePixelRangeIsLeftOut) {
  const std::vector<SymbolInstruction> far = {
      {kSymbolMove, 0, 0, 0}, {kSymbolLine, 0, 1e-6f, 0}, {kSymbolLine, 3e38f, 3e38f, 0}};
  // 32 / 1e-6 gives 3.2e7 pixels per unit. The first stroke is 32 pixels long; the second would
  // need coordinates far past any integer pixel.
  const auto calls = Picture(Library({.minA = 0, .minB = 0, .maxA = 1e-6f, .maxB = 1e-6f}, far));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].what, "FillRect");
  EXPECT_EQ(calls[1].what, "Line");
}

TEST(SymbolPicture, CirclesAndArcsKeepAPixelOfRadius) {
  const auto calls = Picture(Library(
      {.minA = -16, .minB = -16, .maxA = 16, .maxB = 16},
      {{kSymbolMove, 0, 0, 0}, {kSymbolCircle, 0.2f, 0, 0}, {kSymbolArc, 8, 0, 3.14159265f}}));
  // The 32-unit extent gives one pixel per unit around the centre (16, 16). Radius 0.2 rounds
  // below a pixel and stays one, and the arc of radius 8 runs from angle 0 at (16, 24) a half turn
  // to (16, 8).
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].what, "Ellipse");
  EXPECT_EQ(calls[1].points, (std::vector<PixelPoint>{{15, 15}, {17, 17}}));
  EXPECT_EQ(calls[2].what, "Arc");
  EXPECT_EQ(calls[2].points, (std::vector<PixelPoint>{{8, 8}, {24, 24}, {16, 24}, {16, 8}}));
}

TEST(SymbolPicture, PositionOutsideTheLibraryLeavesTheFaceEmpty) {
  testing::RecordingCanvas canvas;
  DrawSymbolPicture(canvas, SymbolLibrary{}, 1);
  // Only the fill is recorded.
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].what, "FillRect");
}

}  // namespace
}  // namespace varn
