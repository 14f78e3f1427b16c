/*
 * Tests the terrain pass that draws the TIN: triangle edges, control lines in band colours, the
 * boundary, and added points with their labels. Most cases load the two-triangle square from
 * TerrainScene, paint DrawTerrainPass into a real image and check pixels at PixelOf positions. The
 * others record the calls in a RecordingCanvas to check their order, points and pens. Switches in
 * session.tinDisplay, session.contours and session.tin choose what the pass draws.
 */
#include "graphics/TerrainOverlay.h"

#include <gtest/gtest.h>

#include "model/Palette.h"
#include "tests/graphics/TerrainScene.h"
#include "tests/support/RecordingCanvas.h"

namespace varn::testing {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);

// Midpoints of the two edges that belong to one triangle only: the west edge
// of triangle 1 and the east edge of triangle 2.
struct SquareEdges {
  ScreenPoint west;
  ScreenPoint east;
};
// (6, 1) and (6, 11) are the midpoints of the west and east edges, each drawn by only one
// triangle, so each switch can be seen on its own.
SquareEdges EdgesOf(const TerrainScene& scene) {
  return {scene.PixelOf(6, 1), scene.PixelOf(6, 11)};
}

// The west edge's midpoint lands on pixel (10, 60) and is grey. Its left and right neighbours stay
// black, so the edge is one pixel wide.
TEST(TerrainOverlay, TriangleEdgesLieWhereTheViewPutsTheirCorners) {
  TerrainScene scene;
  scene.LoadSquare();
  scene.Paint(DrawTerrainPass);
  const ScreenPoint west = scene.PixelOf(6, 1);
  EXPECT_EQ(west, (ScreenPoint{10, 60}));
  EXPECT_EQ(scene.At(west), kGrey);
  EXPECT_EQ(scene.At(scene.PixelOf(11, 6)), kGrey);  // north edge
  EXPECT_EQ(scene.At({west.x - 1, west.y}), kBlack);
  EXPECT_EQ(scene.At({west.x + 1, west.y}), kBlack);
}

// UcgenAcKapa switches the ordinary west triangle, drawn grey, and IptalUcgenAcKapa switches the
// east triangle, cancelled by LoadSquare(true) and drawn red. All four combinations are checked.
TEST(TerrainOverlay, EachTriangleKindFollowsItsSwitchInItsColour) {
  struct Case {
    bool ordinary;
    bool cancelled;
    QColor west;
    QColor east;
  };
  for (const Case& c : {Case{true, true, kGrey, kRed}, Case{true, false, kGrey, kBlack},
                        Case{false, true, kBlack, kRed}, Case{false, false, kBlack, kBlack}}) {
    TerrainScene scene;
    scene.LoadSquare(/*cancelEast=*/true);
    scene.session.tinDisplay.UcgenAcKapa = c.ordinary;
    scene.session.tinDisplay.IptalUcgenAcKapa = c.cancelled;
    scene.Paint(DrawTerrainPass);
    const SquareEdges edges = EdgesOf(scene);
    EXPECT_EQ(scene.At(edges.west), c.west) << c.ordinary << c.cancelled;
    EXPECT_EQ(scene.At(edges.east), c.east) << c.ordinary << c.cancelled;
  }
}

TEST(TerrainOverlay, ControlLinesTakeTheirBandColour) {
  // Level 101 runs in the west triangle from its north-west corner to the
  // middle of the diagonal; its band counts from the TIN's lowest elevation.
  struct Case {
    double lowest;
    Colour colour;
  };
  // Only the TIN's lowest elevation changes between cases, with a band width of 1. Each case lists
  // the kPalette16 entry expected for level 101.
  for (const Case& c : {Case{100, kPalette16[1]}, Case{94, kPalette16[7]}, Case{93, kPalette16[9]},
                        Case{92, kPalette16[10]}, Case{79, kPalette16[9]}}) {
    TerrainScene scene;
    scene.LoadSquare();
    scene.session.contours.ControlLinesOn = true;
    scene.session.tin.ElevationRange.smallest = c.lowest;
    scene.session.tin.BandWidth = 1;
    scene.Paint(DrawTerrainPass);
    // The point halfway between the north-west corner (11, 1) and the diagonal's middle (6, 6)
    // lies on the level-101 line.
    const ScreenPoint a = scene.PixelOf(11, 1), b = scene.PixelOf(6, 6);
    const ScreenPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    EXPECT_EQ(scene.At(middle), ToQColor(c.colour)) << c.lowest;
  }
}

TEST(TerrainOverlay, ACornerWithoutElevationFillsTheTriangleInsteadOfLevels) {
  TerrainScene scene;
  // Point 1 has elevation 0, the corner the test names as without elevation. With control lines
  // on, the pass fills the triangle grey at (8, 4) instead of drawing levels in it.
  scene.AddPoint(1, 1, 1, 0);
  scene.AddPoint(2, 11, 1, 101);
  scene.AddPoint(3, 11, 11, 102);
  scene.Load({{1, {1, 2, 3}, {-1, -1, -1}}});
  scene.session.contours.ControlLinesOn = true;
  scene.Paint(DrawTerrainPass);
  EXPECT_EQ(scene.At(scene.PixelOf(8, 4)), kGrey);
}

TEST(TerrainOverlay, TrianglesWithNoCornerInTheClipWindowAreLeftOut) {
  TerrainScene scene;
  scene.LoadSquare();
  // Only the south-east corner (1, 11) stays inside: triangle 2 has it.
  scene.view.ClipXMax = 2;
  scene.view.ClipYMin = 10;
  RecordingCanvas canvas;
  DrawRequest request = scene.Request(canvas);
  DrawTerrainPass(request);
  std::vector<PixelPoint> drawn;
  for (const CanvasCall& call : canvas.calls) {
    if (call.what == "Lines") drawn.insert(drawn.end(), call.points.begin(), call.points.end());
  }
  const auto px = [&](double x, double y) {
    const ScreenPoint s = scene.PixelOf(x, y);
    return PixelPoint{s.x, s.y};
  };
  // Triangle 2's three edges are recorded as point pairs: (1, 1) to (11, 11), (11, 11) to (1, 11),
  // and (1, 11) back to (1, 1).
  EXPECT_EQ(drawn, (std::vector<PixelPoint>{px(1, 1), px(11, 11), px(11, 11), px(1, 11), px(1, 11),
                                            px(1, 1)}));
}

TEST(TerrainOverlay, EscEndsTheTrianglePass) {
  // The Esc press comes before the triangle pass, so the west edge is never drawn.
  TerrainScene scene("key Esc\n");
  scene.LoadSquare();
  scene.Paint(DrawTerrainPass);
  EXPECT_EQ(scene.At(EdgesOf(scene).west), kBlack);
}

TEST(TerrainOverlay, TheBoundaryIsDrawnAsStoredWithAMarkOnEveryFurtherVertex) {
  TerrainScene scene;
  scene.LoadSquare();
  // The three stored vertices are not closed. With both triangle switches off, only boundary calls
  // remain.
  scene.session.tin.Boundary.Vertices = {{1, 1}, {1, 11}, {11, 11}};
  scene.session.tinDisplay.UcgenAcKapa = false;
  scene.session.tinDisplay.IptalUcgenAcKapa = false;
  RecordingCanvas canvas;
  DrawRequest request = scene.Request(canvas);
  DrawTerrainPass(request);
  ASSERT_FALSE(canvas.calls.empty());
  std::vector<std::string> kinds;
  for (const CanvasCall& call : canvas.calls) {
    kinds.push_back(call.what);
    EXPECT_EQ(call.pen, scene.session.tinDisplay.SinirRenk);
  }
  // Each vertex after the first gets a mark, two ellipses here, and the boundary itself comes last
  // as an open polyline. Every call uses SinirRenk.
  EXPECT_EQ(kinds, (std::vector<std::string>{"Ellipse", "Ellipse", "Polyline"}));
  const ScreenPoint last = scene.PixelOf(11, 11);
  // The mark on the last vertex is the box 2 pixels out on each side of it.
  EXPECT_EQ(canvas.calls[1].points,
            (std::vector<PixelPoint>{{last.x - 2, last.y - 2}, {last.x + 2, last.y + 2}}));
  EXPECT_EQ(canvas.calls[2].points.size(), 3u);  // not closed

  // With Sinir false the boundary pass draws nothing at all.
  scene.session.tin.Boundary.Sinir = false;
  canvas.calls.clear();
  DrawTerrainPass(request);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST(TerrainOverlay, AddedPointsShowAGreenPixelTheirNumberAndTheirElevation) {
  // The blank of the elevation label stands on the point: the label starts
  // as many digit widths left of it as there are places before the decimal
  // point, a minus sign counting as one.
  struct Case {
    double z;
    std::string label;
    int widthsLeft;
  };
  for (const Case& c : {Case{7.25, "7 25", 1}, Case{1234.5, "1234 50", 4}, Case{-2.5, "-2 50", 2},
                        Case{-12.5, "-12 50", 3}}) {
    TerrainScene scene;
    scene.AddPoint(1, 1, 1, 100);
    scene.AddPoint(2, 11, 1, 101);
    scene.AddPoint(3, 11, 11, 102);
    scene.AddPoint(1234, 5, 5, c.z);
    scene.AddPoint(1235, 6, 6, 9999);  // no elevation: not drawn at all
    scene.Load({{1, {1, 2, 3}, {-1, -1, -1}}});
    scene.session.tin.AddedPointCount = 2;
    scene.session.tinDisplay.UcgenAcKapa = false;
    ProjectParameters& p = scene.session.project.Parameters;
    p.SetFlag(ProjectParameters::kDrawPointNumbers, true);
    p.SetFlag(ProjectParameters::kDrawElevations, true);
    p.raw.Set(ProjectParameters::kPointNumberDigits, std::int16_t{3});
    RecordingCanvas canvas;
    DrawRequest request = scene.Request(canvas);
    DrawTerrainPass(request);

    const ScreenPoint at = scene.PixelOf(5, 5);
    // With triangles off, exactly three calls are expected: a green pixel at the point, the number
    // cut to three digits, "234", and the elevation label.
    ASSERT_EQ(canvas.calls.size(), 3u) << c.z;
    EXPECT_EQ(canvas.calls[0].what, "Pixel");
    EXPECT_EQ(canvas.calls[0].points[0], (PixelPoint{at.x, at.y}));
    EXPECT_EQ(canvas.calls[0].pen, Rgb(0, 255, 0));
    EXPECT_EQ(canvas.calls[1].text, "234");
    EXPECT_EQ(canvas.calls[1].points[0], (PixelPoint{at.x, at.y}));
    EXPECT_EQ(canvas.calls[2].text, c.label);
    // The label's x is the point's x minus widthsLeft times the canvas width of "1". For -12.5
    // that is three widths, for "-12".
    EXPECT_EQ(canvas.calls[2].points[0].x, at.x - c.widthsLeft * canvas.TextWidth("1")) << c.z;
  }
}

}  // namespace
}  // namespace varn::testing
