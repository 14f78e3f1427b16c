/*
 * Checks the canvas that draws on a QImage through a QPainter. Each test fills a 40 by 30 image
 * and opens a canvas on it inside its own block, so pixels are read only after that canvas has
 * gone out of scope. The cases cover the mix modes, single pixels under a scaled painter, the
 * direction of arcs, runs filled in the pen colour, and text set in a font name that does not
 * exist. main runs everything on the offscreen platform.
 */
#include "graphics/QPainterCanvas.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "model/Palette.h"

namespace varn {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);

QImage Blank(Colour background = Rgb(0, 0, 0)) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(ToQColor(background));
  return image;
}

// Xor on black and NotXor on white flip each touched pixel on the first pass and flip it back on
// the second. The image must change once and then match its copy again.
TEST(QPainterCanvas, XorAndNotXorFiguresEraseThemselvesWhenDrawnTwice) {
  for (const auto& [mode, background] :
       {std::pair{MixMode::Xor, Rgb(0, 0, 0)}, std::pair{MixMode::NotXor, kWhite}}) {
    QImage image = Blank(background);
    const QImage before = image.copy();
    {
      QPainterCanvas canvas(image);
      canvas.SetPen(kRed, 1, PenStyle::Solid, mode);
      canvas.Line({2, 2}, {30, 20});
      canvas.Ellipse(5, 5, 25, 25);
    }
    EXPECT_NE(image, before);
    {
      QPainterCanvas canvas(image);
      canvas.SetPen(kRed, 1, PenStyle::Solid, mode);
      canvas.Line({2, 2}, {30, 20});
      canvas.Ellipse(5, 5, 25, 25);
    }
    EXPECT_EQ(image, before);
  }
}

// In Copy mode the pen colour lands unchanged: row 10 is red and the single pixel is white. Row 11
// stays black, so the line is one pixel thick.
TEST(QPainterCanvas, CopyModeDrawsInThePenColour) {
  QImage image = Blank();
  {
    QPainterCanvas canvas(image);
    canvas.SetPen(kRed, 1, PenStyle::Solid, MixMode::Copy);
    canvas.Line({0, 10}, {39, 10});
    canvas.Pixel({5, 5}, kWhite);
  }
  EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(20, 11), QColor(0, 0, 0));
}

// The overview's magnifier draws the window's picture through a scaled
// painter; single pixels must land where the scale puts them too.
TEST(QPainterCanvas, PixelsFollowAScaledPainter) {
  QImage image = Blank();
  {
    QPainterCanvas canvas(image);
    // Scaling the exposed painter by 2 must move the single pixel from (3, 4) to (6, 8) and leave
    // (3, 4) untouched.
    canvas.Painter().scale(2, 2);
    canvas.Pixel({3, 4}, kRed);
  }
  EXPECT_EQ(image.pixel(6, 8), ToQColor(kRed).rgb());
  EXPECT_EQ(image.pixel(3, 4), ToQColor(Rgb(0, 0, 0)).rgb());
}

TEST(QPainterCanvas, ArcsRunCounterClockwiseFromStartToEnd) {
  QImage image = Blank();
  {
    QPainterCanvas canvas(image);
    canvas.SetPen(kWhite, 1, PenStyle::Solid, MixMode::Copy);
    // From the ray to the right round over the top to the ray to the left:
    // the upper half only.
    canvas.Arc(0, 0, 30, 30, {30, 15}, {0, 15});
  }
  // The top of the circle is lit and its bottom stays black, so only the upper half was drawn.
  EXPECT_EQ(image.pixelColor(15, 0), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(15, 29), QColor(0, 0, 0));
}

// The brush is Clear, yet the run filled with the pen is red inside. runs holds one run of four
// points. The Polygon drawn afterwards still uses the clear brush, so its inside stays black.
TEST(QPainterCanvas, FilledRunsTakeThePenColourAndKeepTheBrush) {
  QImage image = Blank();
  {
    QPainterCanvas canvas(image);
    canvas.SetBrush(kWhite, BrushStyle::Clear);
    canvas.SetPen(kRed, 1, PenStyle::Solid, MixMode::Copy);
    const PixelPoint square[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    const std::int32_t runs[] = {4};
    canvas.FillPolyPolygonWithPen(square, runs);
    const PixelPoint other[] = {{20, 2}, {30, 2}, {30, 12}, {20, 12}};
    canvas.Polygon(other);
  }
  EXPECT_EQ(image.pixelColor(7, 7), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(25, 7), QColor(0, 0, 0));
}

TEST(QPainterCanvas, DrawsTurkishTextWithAMissingFontName) {
  QImage image = Blank();
  {
    QPainterCanvas canvas(image);
    canvas.SetFont({.name = "Yok Böyle Bir Yazıtipi", .pointSize = 10}, kWhite);
    canvas.Text({1, 1}, "ĞŞİ", 0);
    EXPECT_GT(canvas.TextWidth("ĞŞİ"), 0);
  }
  EXPECT_NE(image, Blank());
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  // This is set before QGuiApplication is built, so fonts and painting work without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
