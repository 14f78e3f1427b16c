/*
 * Tests the plan's redraw passes: full and quick redraws, points, texts, regions and recovery from
 * faults. Each test draws either into a real image through TerrainScene or into a RecordingCanvas
 * that keeps every call. PlanScene switches off point numbers, elevations, markers, traverse
 * points and triangulation points, so a test turns on only what it checks. Lines and texts added
 * through it go on the layer read back as yellow. Positions come from PixelOf, the world-to-screen
 * mapping, so expectations follow the view rather than fixed pixels.
 */
#include "graphics/Redraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/FileIo.h"
#include "graphics/OpenGlPass.h"
#include "graphics/PointDrawing.h"
#include "graphics/TextDrawing.h"
#include "model/Palette.h"
#include "tests/graphics/TerrainScene.h"
#include "tests/support/RecordingCanvas.h"

namespace varn {
namespace {

using P = ProjectParameters;
using testing::TerrainScene;

// Layer 2 maps to palette entry 14, which the pixel checks compare against kYellow, (255, 255, 0).
constexpr std::int16_t kYellowLayer = 2;  // palette entry 14
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);

// A scene with nothing switched on but what a test asks for.
struct PlanScene : TerrainScene {
  explicit PlanScene(const std::string& script = "") : TerrainScene(script) {
    ProjectParameters& p = session.project.Parameters;
    p.SetFlag(P::kDrawPointNumbers, false);
    p.SetFlag(P::kDrawElevations, false);
    p.SetFlag(P::kDrawPointMarkers, false);
    p.SetFlag(P::kDrawTraversePoints, false);
    p.SetFlag(P::kDrawTriangulationPoints, false);
  }
  void AddLine(int start, int end, std::int16_t layer = kYellowLayer) {
    session.project.LineTable.Append(
        LineRecord{.id = 0, .start = start, .end = end, .layer = layer});
  }
  void AddText(const std::string& text, double x, double y, double height) {
    TextRecord record;
    record.text = text;
    record.x = x;
    record.y = y;
    record.height = static_cast<float>(height);
    record.width = static_cast<float>(height);
    // Font 1 is the vector font that the Turkish-letter test draws through; a later test sets font
    // 9, which names none.
    record.font = 1;
    record.layer = kYellowLayer;
    session.project.TextTable.Append(record);
  }
  void Redraw() {
    Paint([](DrawRequest& request) { FullRedraw(request); });
  }
  // Counts every pixel of the image that is not black, as a rough measure of how much a redraw
  // lit.
  int Lit() const {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) lit += image.pixelColor(x, y) != kBlack ? 1 : 0;
    }
    return lit;
  }
};

// The line runs from (2, 3) to (8, 15). Its start and its midpoint (5, 9) must be yellow, and (8,
// 3), off the line, must stay black.
TEST(FullRedraw, LineEndsWhereWorldToScreenPutsThem) {
  PlanScene scene;
  scene.AddPoint(1, 2, 3, 100);
  scene.AddPoint(2, 8, 15, 100);
  scene.AddLine(1, 2);
  scene.Redraw();
  EXPECT_EQ(scene.At(scene.PixelOf(2, 3)), kYellow);
  EXPECT_EQ(scene.At(scene.PixelOf(5, 9)), kYellow);
  EXPECT_EQ(scene.At(scene.PixelOf(8, 3)), kBlack);
}

TEST(FullRedraw, ClearsWithTheBackgroundColour) {
  PlanScene scene;
  scene.session.project.Parameters.raw.Set(P::kBackgroundColour, Rgb(255, 255, 255));
  scene.Redraw();
  EXPECT_EQ(scene.image.pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(scene.image.pixelColor(199, 119), QColor(255, 255, 255));
}

// With XMin 100 and YMin 200 the redraw sets XMax to 112 and YMax to 220, a view 12 by 20 world
// units. The clip window widens each edge by the display offset of 5, which gives ClipYMin 195 and
// ClipXMax 117.
TEST(FullRedraw, RecomputesTheEdgesAndTheClipWindowWithTheMargin) {
  PlanScene scene;
  scene.session.project.Parameters.raw.Set(P::kDisplayOffset, std::int16_t{5});
  scene.view.XMin = 100;
  scene.view.YMin = 200;
  scene.Redraw();
  EXPECT_DOUBLE_EQ(scene.view.YMax, 220);
  EXPECT_DOUBLE_EQ(scene.view.XMax, 112);
  EXPECT_DOUBLE_EQ(scene.view.ClipYMin, 195);
  EXPECT_DOUBLE_EQ(scene.view.ClipXMax, 117);
}

// With two digits, point 1234 is numbered "34" at the point itself. Elevation -2.5 is written "-2
// 50", shifted left by the two characters "-2".
TEST(DrawPoints, NumberAtThePointAndElevationAroundIt) {
  PlanScene scene;
  ProjectParameters& p = scene.session.project.Parameters;
  p.SetFlag(P::kDrawPointNumbers, true);
  p.SetFlag(P::kDrawElevations, true);
  p.raw.Set(P::kPointNumberDigits, std::int16_t{2});
  scene.AddPoint(1234, 5, 6, -2.5);
  testing::RecordingCanvas canvas(200, 120);
  DrawRequest request = scene.Request(canvas);
  DrawPoints(request, scene.session.project);
  const ScreenPoint at = scene.PixelOf(5, 6);
  std::vector<testing::CanvasCall> texts;
  for (const auto& call : canvas.calls) {
    if (call.what == "Text") texts.push_back(call);
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "34");
  EXPECT_EQ(texts[0].points[0], (PixelPoint{at.x, at.y}));
  EXPECT_EQ(texts[1].text, "-2 50");
  // Two character widths (6 pixels each) left, the foot on the point's row.
  EXPECT_EQ(texts[1].points[0], (PixelPoint{at.x - 12, at.y - 10}));
}

// With zero digits and elevations off, no text is written in any case. Without an OpenGL target a
// single mark pixel is drawn. With the target set, the pixel is drawn only when markers are
// switched on: 0 pixels in the second case, 1 in the last two.
TEST(DrawPoints, WithoutDigitsOrElevationsOnlyTheMarkAndNotForTheOpenGlPicture) {
  struct Case {
    bool numbers, marks, openGl;
    std::size_t pixels;
  };
  for (const Case c : {Case{true, false, false, 1}, Case{true, false, true, 0},
                       Case{false, true, true, 1}, Case{true, true, true, 1}}) {
    PlanScene scene;
    ProjectParameters& p = scene.session.project.Parameters;
    p.SetFlag(P::kDrawPointNumbers, c.numbers);
    p.SetFlag(P::kDrawPointMarkers, c.marks);
    p.SetFlag(P::kDrawElevations, false);
    p.raw.Set(P::kPointNumberDigits, std::int16_t{0});
    scene.AddPoint(1234, 5, 6, 12.5);
    testing::RecordingCanvas canvas(200, 120);
    DrawRequest request = scene.Request(canvas);
    OpenGlTarget target;  // never begun: the point pass only asks whether the mode is on
    request.openGl = c.openGl ? &target : nullptr;
    DrawPoints(request, scene.session.project);
    std::size_t pixels = 0;
    for (const auto& call : canvas.calls) {
      EXPECT_NE(call.what, "Text");
      if (call.what == "Pixel") ++pixels;
    }
    EXPECT_EQ(pixels, c.pixels) << c.numbers << c.marks << c.openGl;
  }
}

// The Turkish letters carry marks that the plain ones lack. They must light more pixels and give a
// different image, which shows the vector font draws those marks.
TEST(DrawTexts, TurkishLettersThroughTheVectorFont) {
  PlanScene plain;
  PlanScene turkish;
  plain.AddText("SGIOUC", 4, 2, 3);
  turkish.AddText("ŞĞİÖÜÇ", 4, 2, 3);
  plain.Redraw();
  turkish.Redraw();
  EXPECT_GT(plain.Lit(), 50);
  EXPECT_GT(turkish.Lit(), plain.Lit());
  EXPECT_NE(plain.image, turkish.image);
}

// At height 0.05 the four characters of "ağaç" become a single Polygon call. Its third corner lies
// 4 pixels right of the insertion point and 2 pixels below it.
TEST(DrawTexts, TooSmallTextIsABarAsLongAsItsCharacters) {
  PlanScene scene;
  scene.AddText("ağaç", 5, 5, 0.05);
  testing::RecordingCanvas canvas(200, 120);
  DrawRequest request = scene.Request(canvas);
  DrawTexts(request, scene.session.project);
  ASSERT_EQ(canvas.calls.size(), 1u);
  const ScreenPoint at = scene.PixelOf(5, 5);
  EXPECT_EQ(canvas.calls[0].what, "Polygon");
  EXPECT_EQ(canvas.calls[0].points[2], (PixelPoint{at.x + 4, at.y + 2}));
}

// With hatch spacing 1 at angle 0, a hatch line falls at first coordinate 5. At 5.5, halfway to
// the next line, the pixel stays dark, and outside the outline nothing is drawn.
TEST(DrawRegions, BuildingIsHatchedInsideItsOutline) {
  PlanScene scene;
  scene.AddPoint(1, 2, 2, 100);
  scene.AddPoint(2, 2, 10, 100);
  scene.AddPoint(3, 10, 10, 100);
  scene.AddPoint(4, 10, 2, 100);
  RegionRecord building;
  building.kind = RegionRecord::kBuilding;
  building.layer = kYellowLayer;
  building.vertices = {1, 2, 3, 4};
  building.attributes.Set(RegionRecord::kBuildingHatchSpacing, 1.0f);
  building.attributes.Set(RegionRecord::kBuildingHatchAngle, 0.0f);
  scene.session.project.RegionTable.Append(building);
  scene.Redraw();
  EXPECT_EQ(scene.At(scene.PixelOf(2, 6)), kYellow);   // outline
  EXPECT_EQ(scene.At(scene.PixelOf(5, 6)), kYellow);   // a hatch line
  EXPECT_EQ(scene.At(scene.PixelOf(5.5, 6)), kBlack);  // between two
  EXPECT_EQ(scene.At(scene.PixelOf(5, 12)), kBlack);   // outside
}

TEST(FullRedraw, DamagedImageAndMissingFontsDoNotStopIt) {
  PlanScene scene;
  const std::filesystem::path damaged = scene.folder.Path() / "pafta.png";
  // The file starts with a PNG signature byte and the letters PNG, followed by bytes that are not
  // a valid image.
  ASSERT_TRUE(WriteFileAtomically(damaged, Bytes{0x89, 'P', 'N', 'G', 1, 2, 3}));
  ImageRecord image;
  image.raw.Set(ImageRecord::kId, 1);
  image.SetPath(damaged.string());
  image.raw.Set(ImageRecord::kCornerX, 12.0);
  image.raw.Set(ImageRecord::kWidth, 100);
  image.raw.Set(ImageRecord::kHeight, 60);
  image.raw.Set(ImageRecord::kPixelSize, 0.2);
  scene.session.project.ImageTable.Assign({image});
  ProjectParameters& p = scene.session.project.Parameters;
  p.SetFlag(P::kDrawPointNumbers, true);
  p.raw.Set(P::kPointNumberDigits, std::int16_t{3});
  // Point numbers are switched on with a font name no system has, alongside the damaged image and
  // text font 9.
  p.SetText(P::kPointNumberFontName, "Böyle Bir Yazıtipi Yok");
  scene.AddPoint(1, 2, 3, 100);
  scene.AddPoint(2, 8, 15, 100);
  scene.AddLine(1, 2);
  scene.AddText("Yol", 4, 2, 3);
  scene.session.project.TextTable.Edit(1)->font = 9;  // no such vector font
  std::vector<std::string> prompts;
  scene.Paint([&](DrawRequest& request) {
    // Each message the redraw shows is collected, so the test can check that the damaged image was
    // reported and the text step was announced.
    request.prompt = [&](std::string_view text) { prompts.emplace_back(text); };
    FullRedraw(request);
  });
  // The line is still yellow, so none of the three faults stopped the redraw before the lines.
  EXPECT_EQ(scene.At(scene.PixelOf(5, 9)), kYellow);
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), damaged.string() + " Hatalı Resim !"),
            prompts.end());
  EXPECT_NE(std::find(prompts.begin(), prompts.end(), "Yazılar..."), prompts.end());
}

TEST(FullRedraw, ArithmeticFaultsEndItQuietlyKeepingWhatWasDrawn) {
  PlanScene scene;
  scene.AddPoint(1, 2, 3, 100);
  scene.AddPoint(2, 8, 15, 100);
  scene.AddPoint(3, std::numeric_limits<double>::quiet_NaN(), 4, 100);
  scene.AddLine(1, 2);
  scene.AddLine(1, 3);
  scene.AddLine(1, 99);  // no such point: skipped
  EXPECT_NO_THROW(scene.Redraw());
  EXPECT_EQ(scene.At(scene.PixelOf(5, 9)), kYellow);
}

TEST(FullRedraw, EscSkipsTheNextStepOnly) {
  // The script supplies one Esc press: it skips the line step only, and the point markers after it
  // are still drawn.
  PlanScene scene("key Esc");
  scene.session.project.Parameters.SetFlag(P::kDrawPointMarkers, true);
  scene.AddPoint(1, 2, 3, 100);
  scene.AddPoint(2, 8, 15, 100);
  scene.AddLine(1, 2);
  scene.Redraw();
  EXPECT_EQ(scene.At(scene.PixelOf(5, 9)), kBlack);   // lines skipped
  EXPECT_NE(scene.At(scene.PixelOf(8, 15)), kBlack);  // points drawn
}

// Markers are on, yet a quick redraw must issue no Pixel call and exactly one Line call, for the
// single line.
TEST(QuickRedraw, DrawsLinesButNoPoints) {
  PlanScene scene;
  scene.session.project.Parameters.SetFlag(P::kDrawPointMarkers, true);
  scene.AddPoint(1, 2, 3, 100);
  scene.AddPoint(2, 8, 15, 100);
  scene.AddLine(1, 2);
  testing::RecordingCanvas canvas(200, 120);
  DrawRequest request = scene.Request(canvas);
  QuickRedraw(request);
  int lines = 0;
  for (const auto& call : canvas.calls) {
    EXPECT_NE(call.what, "Pixel");
    lines += call.what == "Line" ? 1 : 0;
  }
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace varn
