// The OpenGL drawing mode needs a display with OpenGL; ctest runs this
// program under a virtual X server when one is installed, and without one
// every test skips.

#include "graphics/OpenGlPass.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <vector>

#include "base/Paths.h"
#include "contours/ContourFileWriter.h"
#include "graphics/Redraw.h"
#include "model/Palette.h"
#include "tests/graphics/TerrainScene.h"

namespace varn::testing {
namespace {

using P = ProjectParameters;

const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);

struct GlScene : TerrainScene {
  GlScene() {
    P& p = session.project.Parameters;
    p.SetFlag(P::kDrawPointNumbers, false);
    p.SetFlag(P::kDrawElevations, false);
    p.SetFlag(P::kDrawPointMarkers, false);
    p.raw.Set(P::kBackgroundColour, Rgb(0, 0, 64));
    LoadSquare(true);
  }
  // The full redraw, through OpenGL when `openGl`; false when OpenGL was
  // asked for and no context could be made.
  bool Redraw(bool openGl) {
    bool drawnWithGl = false;
    Paint([&](DrawRequest& request) {
      request.openGl = openGl ? &target : nullptr;
      FullRedraw(request);
      drawnWithGl = request.openGl != nullptr;
    });
    return drawnWithGl == openGl;
  }

  OpenGlTarget target;
};

// Whether `image` has `colour` at (x, y) or at one of its neighbours.
bool NearlyAt(const QImage& image, int x, int y, const QColor& colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx;
      const int py = y + dy;
      if (image.valid(px, py) && image.pixelColor(px, py) == colour) return true;
    }
  }
  return false;
}

TEST(OpenGlPass, TriangleEdgesLandWhereTheCanvasPutsThem) {
  GlScene painted;
  ASSERT_TRUE(painted.Redraw(false));
  GlScene gl;
  if (!gl.Redraw(true)) GTEST_SKIP() << "no OpenGL context on this display";
  int edgePixels = 0;
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      const QColor expected = painted.image.pixelColor(x, y);
      if (expected != kGrey && expected != kRed) continue;
      ++edgePixels;
      EXPECT_TRUE(NearlyAt(gl.image, x, y, expected)) << x << "," << y;
    }
  }
  EXPECT_GT(edgePixels, 0);
  // The inside of a triangle and the rest of the window keep the background.
  for (const ScreenPoint p : {gl.PixelOf(8, 3), gl.PixelOf(3, 8), gl.PixelOf(11, 18)}) {
    EXPECT_EQ(gl.At(p), QColor(0, 0, 64)) << p.x << "," << p.y;
  }
}

TEST(OpenGlPass, AKeptTargetDrawsTheSamePictureAgain) {
  GlScene gl;
  if (!gl.Redraw(true)) GTEST_SKIP() << "no OpenGL context on this display";
  const QImage first = gl.image;
  gl.image.fill(Qt::black);
  ASSERT_TRUE(gl.Redraw(true));
  EXPECT_EQ(gl.image, first);
}

TEST(OpenGlPass, LinesTakeTheirLayerColour) {
  GlScene gl;
  gl.session.project.LineTable.Append(LineRecord{.id = 0, .start = 1, .end = 3, .layer = 2});
  gl.session.tinDisplay.UcgenAcKapa = false;
  gl.session.tinDisplay.IptalUcgenAcKapa = false;
  if (!gl.Redraw(true)) GTEST_SKIP() << "no OpenGL context on this display";
  EXPECT_TRUE(NearlyAt(gl.image, gl.PixelOf(6, 6).x, gl.PixelOf(6, 6).y, QColor(255, 255, 0)));
  EXPECT_EQ(gl.At(gl.PixelOf(2, 10)), QColor(0, 0, 64));
}

TEST(OpenGlPass, ContoursAreDrawnOverTheOpenGlPicture) {
  // The OpenGL pass draws triangles, lines and elements; the contours come
  // after it on the canvas, as in the ordinary mode.
  GlScene gl;
  gl.session.tinDisplay.UcgenAcKapa = false;
  gl.session.tinDisplay.IptalUcgenAcKapa = false;
  gl.session.contours.ContoursAvailable = true;
  gl.session.contours.StoredInterval = 1.0;
  P& p = gl.session.project.Parameters;
  p.SetFlag(P::kDrawContours, true);
  p.raw.Set(P::kIndexContourColour, Rgb(255, 128, 0));
  {
    ContourFileWriter writer(WithExtension(gl.session.projectPath, ".MUN5"), {1.0, 1, 3, 2.0});
    const std::vector<ContourItem> record{{ContourItem::ContourStart, 5.0, 2.0},
                                          {ContourItem::CurvePoint, 5.0, 1.0},
                                          {ContourItem::SegmentEnd, 5.0, 9.0}};
    writer.WriteRecord(record);
    writer.Commit();
  }
  if (!gl.Redraw(true)) GTEST_SKIP() << "no OpenGL context on this display";
  const ScreenPoint on = gl.PixelOf(5, 5);
  EXPECT_TRUE(NearlyAt(gl.image, on.x, on.y, QColor(255, 128, 0)));
}

}  // namespace
}  // namespace varn::testing

int main(int argc, char** argv) {
  // Without a display the program still lists and skips its tests.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
