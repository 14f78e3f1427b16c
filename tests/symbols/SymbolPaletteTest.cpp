/*
 * Checks the palette grid and DrawPaletteSymbol. The grid lays symbols out five to a row, in cells
 * 39 pixels apart across and 38 down. DrawPaletteSymbol fills a 32-pixel square and draws a symbol
 * scaled so the longer side of its extent, widened by its points, spans 30 pixels. A
 * RecordingCanvas captures each drawing call with its points for comparison.
 */
#include "symbols/SymbolPalette.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "symbols/SymbolPicture.h"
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

TEST(SymbolPalette, CellsRunFiveToARow) {
  EXPECT_EQ(PaletteCell(1), (PixelPoint{0, 0}));
  EXPECT_EQ(PaletteCell(5), (PixelPoint{156, 0}));
  EXPECT_EQ(PaletteCell(6), (PixelPoint{0, 38}));  // row 2, column 1
  // Hit testing reverses the layout: (40, 40) is column 2 of row 2, so symbol 5 + 2 = 7, which
  // exists only when the count reaches seven. x = 195 falls past the fifth column.
  EXPECT_EQ(PaletteSymbolAt(40, 40, 10), 7);
  EXPECT_EQ(PaletteSymbolAt(40, 40, 6), 0);
  EXPECT_EQ(PaletteSymbolAt(0, 0, 0), 0);
  EXPECT_EQ(PaletteSymbolAt(195, 0, 10), 0);
  EXPECT_EQ(PaletteWidth(), 195);
  // Height is 38 per row plus 5, and five symbols already take two rows.
  EXPECT_EQ(PaletteHeight(4), 43);
  EXPECT_EQ(PaletteHeight(5), 2 * 38 + 5);
}

TEST(SymbolPalette, PointsWidenTheExtentAndThirtyPixelsTakeTheLongerSide) {
  // Stored extent 2 x 2, a stroke reaching 4 north: 30 / 4 pixels to the unit.
  const auto library = Library({.minA = -1, .minB = -1, .maxA = 1, .maxB = 1},
                               {{kSymbolMove, -1, -1, 0}, {kSymbolLine, 3, 1, 0}});
  testing::RecordingCanvas canvas;
  // The extent grows to 4 north by 2 east, giving 7.5 pixels per unit. The start (-1, -1) lands at
  // the foot (3, 33), and the end (3, 1) lands at (3 + 2 x 7.5, 3).
  DrawPaletteSymbol(canvas, library, 1, {3, 3});
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].what, "FillRect");
  EXPECT_EQ(canvas.calls[0].points, (std::vector<PixelPoint>{{3, 3}, {35, 35}}));
  EXPECT_EQ(canvas.calls[1].what, "Line");
  EXPECT_EQ(canvas.calls[1].points, (std::vector<PixelPoint>{{3, 33}, {18, 3}}));
}

TEST(SymbolPalette, CirclesKeepOnePixelOfRadius) {
  const auto library = Library({.minA = 0, .minB = 0, .maxA = 100, .maxB = 100},
                               {{kSymbolMove, 50, 50, 0}, {kSymbolCircle, 0.01f, 0, 0}});
  testing::RecordingCanvas canvas;
  // At 0.3 pixels per unit the centre falls at (15, 15), and the radius rounds below one pixel, so
  // it is kept at one.
  DrawPaletteSymbol(canvas, library, 1, {0, 0});
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[1].what, "Ellipse");
  EXPECT_EQ(canvas.calls[1].points, (std::vector<PixelPoint>{{14, 14}, {16, 16}}));
}

TEST(SymbolPalette, ArcsRunFromAngleBToAngleCAsOnTheMap) {
  // Radius 1 around the middle of a 2 x 2 extent (15 pixels): from angle 0
  // (south on the screen) a quarter turn to the east.
  const auto library = Library({.minA = -1, .minB = -1, .maxA = 1, .maxB = 1},
                               {{kSymbolMove, 0, 0, 0}, {kSymbolArc, 1, 0, 1.5707963f}});
  testing::RecordingCanvas canvas;
  DrawPaletteSymbol(canvas, library, 1, {0, 0});
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[1].what, "Arc");
  // The four points are the circle's bounding box, then the arc's start and end points.
  EXPECT_EQ(canvas.calls[1].points,
            (std::vector<PixelPoint>{{0, 0}, {30, 30}, {15, 30}, {30, 15}}));
}

TEST(SymbolPalette, FarPointsAreLeftOutWithoutOverflow) {
  const float far = std::numeric_limits<float>::max();
  const auto library = Library({.minA = -far, .minB = -far, .maxA = far, .maxB = far},
                               {{kSymbolMove, 0, 0, 0}, {kSymbolArc, far, 0, 1}});
  testing::RecordingCanvas canvas;
  // The test only asks that drawing finishes and records something; points too far for pixel
  // coordinates are skipped.
  DrawPaletteSymbol(canvas, library, 1, {3, 3});
  EXPECT_FALSE(canvas.calls.empty());
}

TEST(SymbolPalette, HatchPieceIsTheStoredExtentAtThePictureScale) {
  // The line's end at (5, 5) does not widen the piece. Only the stored 1 by 2 extent counts, and
  // its longer side gives 30 / 2 = 15 pixels.
  const auto library = Library({.minA = 0, .minB = 0, .maxA = 1, .maxB = 2},
                               {{kSymbolMove, 0, 0, 0}, {kSymbolLine, 5, 5, 0}});
  // 15 pixels to the unit: 31 wide, 16 high, ending at the drawing's foot.
  EXPECT_EQ(PaletteHatchPiece(library, 1), (PixelBox{0, 15, 31, 31}));
  // A position past the one symbol yields an empty box.
  EXPECT_EQ(PaletteHatchPiece(library, 2), PixelBox{});
}

}  // namespace
}  // namespace varn
