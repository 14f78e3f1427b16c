// Building survey marks, sheet frames, image frames and curved polylines, as
// the full redraw draws them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Binary.h"
#include "graphics/PolylineCurve.h"
#include "graphics/Redraw.h"
#include "graphics/SheetIndexDrawing.h"
#include "model/Palette.h"
#include "tests/graphics/TerrainScene.h"
#include "tests/support/RecordingCanvas.h"

namespace varn::testing {
namespace {

using P = ProjectParameters;
using E = ElementRecord;

// Elements on this layer draw yellow, which the tests look for.
constexpr std::int16_t kYellowLayer = 2;
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kSelectionGrey(128, 128, 128);

struct StepScene : TerrainScene {
  // Point labels, markers and traverse drawing are switched off, so only the element under test
  // lights pixels. The selection colour is set to the grey that image frames are checked against.
  StepScene() {
    P& p = session.project.Parameters;
    p.SetFlag(P::kDrawPointNumbers, false);
    p.SetFlag(P::kDrawElevations, false);
    p.SetFlag(P::kDrawPointMarkers, false);
    p.SetFlag(P::kDrawTraversePoints, false);
    p.SetFlag(P::kDrawTriangulationPoints, false);
    p.SetFlag(P::kDrawTraverseLabels, false);
    p.raw.Set(P::kSelectionColour, Rgb(128, 128, 128));
  }
  void Redraw() {
    Paint([](DrawRequest& request) { FullRedraw(request); });
  }
  // The header carries the point count in x, the degree in y, and the curve type in its shape.
  // Each vertex record packs two points, the second in kX2 and kY2. Six points therefore take
  // three vertex records; an odd count leaves the last record with one point.
  void AddPolyline(const std::vector<WorldPoint>& points, int type, int degree) {
    auto& table = session.project.ElementTable;
    ElementRecord head{.kind = E::kPolylineHeader,
                       .layer = kYellowLayer,
                       .x = static_cast<double>(points.size()),
                       .y = static_cast<double>(degree)};
    head.shape.Set(E::kCurveType, static_cast<double>(type));
    table.Append(head);
    for (std::size_t k = 0; k < points.size(); k += 2) {
      ElementRecord v{.kind = E::kPolylineVertex, .layer = kYellowLayer};
      v.x = points[k].x;
      v.y = points[k].y;
      if (k + 1 < points.size()) {
        v.shape.Set(E::kX2, points[k + 1].x);
        v.shape.Set(E::kY2, points[k + 1].y);
      }
      table.Append(v);
    }
  }
  QColor AtWorld(const WorldPoint& p) const { return At(PixelOf(p.x, p.y)); }
};

// Y (easting) 2, 5, 8, ... with the northing going up and down.
std::vector<WorldPoint> Zigzag(int n) {
  std::vector<WorldPoint> p;
  // For n = 6 the first coordinate runs 2, 5, 8, 11, 14, 17, and the second alternates 2 and 10.
  for (int i = 0; i < n; ++i) p.push_back({2.0 + 3 * i, i % 2 == 0 ? 2.0 : 10.0});
  return p;
}

TEST(CurvedPolylines, DrawTheirCurveInTheLayerColour) {
  struct Case {
    int type;
    int degree;
    bool cornerLit;  // the peak of the first zigzag
  };
  // Traced cases: the straight polyline and the degree-1 spline pass through the first peak. The
  // degree-3 polynomial also lights it. The degree-4 spline bends away, leaving the peak black.
  const Case cases[] = {{PolylineElement::kStraight, 4, true},
                        {PolylineElement::kSpline, 4, false},
                        {PolylineElement::kSpline, 1, true},
                        {PolylineElement::kPolynomial, 3, true}};
  for (const Case& c : cases) {
    StepScene scene;
    const std::vector<WorldPoint> points = Zigzag(6);
    scene.AddPolyline(points, c.type, c.degree);
    scene.Redraw();
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " degree " << c.degree);
    EXPECT_EQ(scene.AtWorld(points[1]), c.cornerLit ? kYellow : kBlack);
    const PolylineElement element{.points = points, .curveType = c.type, .degree = c.degree};
    // Only curved elements are checked again at the middle point of their computed curve.
    if (IsCurved(element)) {
      const std::vector<WorldPoint> curve = PolylineCurve(element);
      EXPECT_EQ(scene.AtWorld(curve[curve.size() / 2]), kYellow);
    }
  }
}

TEST(CurvedPolylines, NotDrawnWhenNoPointIsInsideTheClipWindow) {
  StepScene scene;
  std::vector<WorldPoint> far = Zigzag(6);
  for (WorldPoint& p : far) p.x += 100;
  scene.AddPolyline(far, PolylineElement::kSpline, 4);
  scene.AddPolyline(Zigzag(4), PolylineElement::kSpline, 4);
  scene.Redraw();
  // The spline moved 100 off the window must leave no stroke reaching into the picture.
  EXPECT_EQ(scene.image.pixelColor(0, 0), kBlack);
  // The near degree-4 spline does not pass through its own vertices, so they stay black.
  for (const WorldPoint& p : Zigzag(4)) EXPECT_EQ(scene.AtWorld(p), kBlack);
}

BuildingRsRecord SurveyRecord(std::int32_t pointIndex) {
  BuildingRsRecord record;
  // The first four bytes of the record hold the point index, little-endian.
  StoreLE(record.bytes.data(), pointIndex);
  return record;
}

TEST(BuildingSurvey, MarksItsPointWhenSwitchedOn) {
  for (const bool on : {true, false}) {
    StepScene scene;
    scene.AddPoint(7, 5, 8, 100);
    // A record that names a point the table does not hold is skipped.
    scene.session.project.BuildingRsTable.Assign({SurveyRecord(1), SurveyRecord(40000)});
    scene.session.project.Parameters.SetFlag(P::kDrawTraverseLabels, on);
    scene.Redraw();
    // The mark is checked 3 pixels left of the point's centre, while the centre itself stays
    // black.
    const ScreenPoint c = scene.PixelOf(5, 8);
    // Layer 1 is white.
    EXPECT_EQ(scene.At({c.x - 3, c.y}), on ? QColor(255, 255, 255) : kBlack) << on;
    EXPECT_EQ(scene.At(c), kBlack);
  }
}

SheetRecord Sheet(double x, double y, float height, float width) {
  // The layout is a double corner at byte 0 and another at byte 8, then a float height at 16 and a
  // float width at 20, all little-endian.
  SheetRecord record;
  StoreLE(record.bytes.data(), x);
  StoreLE(record.bytes.data() + 8, y);
  StoreLE(record.bytes.data() + 16, height);
  StoreLE(record.bytes.data() + 20, width);
  return record;
}

TEST(SheetIndex, FramesEverySheetDashedInTheGridColour) {
  StepScene scene;
  SheetIndexTable sheets;
  // The NaN corner and the zero height are both skipped. The four recorded calls are therefore the
  // four edges of the first sheet alone.
  sheets.records = {Sheet(2, 3, 6, 12), Sheet(std::numeric_limits<double>::quiet_NaN(), 0, 5, 5),
                    Sheet(1, 1, 0, 5)};
  RecordingCanvas canvas(kSceneWidth, kSceneHeight);
  DrawRequest request = scene.Request(canvas);
  DrawSheetIndex(request, sheets);
  ASSERT_EQ(canvas.calls.size(), 4u);
  const ScreenPoint sw = scene.PixelOf(2, 3);
  // The opposite corner is (2 + 6, 3 + 12): the height adds to the first coordinate and the width
  // to the second.
  const ScreenPoint ne = scene.PixelOf(8, 15);
  EXPECT_EQ(canvas.calls[0].points, (std::vector<PixelPoint>{{sw.x, sw.y}, {ne.x, sw.y}}));
  EXPECT_EQ(canvas.calls[2].points, (std::vector<PixelPoint>{{ne.x, ne.y}, {sw.x, ne.y}}));
  for (const CanvasCall& call : canvas.calls) {
    EXPECT_EQ(call.penStyle, PenStyle::Dash);
    EXPECT_EQ(call.pen, scene.session.project.Parameters.raw.Get(P::kGridLineColour));
  }
}

TEST(SheetIndex, DrawnByTheRedrawOnlyWhenSwitchedOn) {
  for (const bool on : {true, false}) {
    StepScene scene;
    scene.session.project.SheetIndex.records = {Sheet(2, 3, 6, 12)};
    scene.session.project.Parameters.SetFlag(P::kDrawSheetIndex, on);
    scene.Redraw();
    int lit = 0;
    const ScreenPoint sw = scene.PixelOf(2, 3);
    // Counts lit pixels over 20 pixels along the frame's first edge, starting at its corner.
    for (int x = sw.x; x < sw.x + 20; ++x) lit += scene.At({x, sw.y}) != kBlack ? 1 : 0;
    EXPECT_EQ(lit > 0, on);
  }
}

ImageRecord Image(bool framed) {
  ImageRecord record;
  record.raw.Set(ImageRecord::kId, 1);
  // The path names a file that is not there, so only the frame can show.
  record.SetPath("yok.png");
  record.raw.Set(ImageRecord::kCornerX, 10.0);
  record.raw.Set(ImageRecord::kCornerY, 4.0);
  record.raw.Set(ImageRecord::kWidth, 100);
  record.raw.Set(ImageRecord::kHeight, 50);
  record.raw.Set(ImageRecord::kPixelSize, 0.1);
  record.raw.Set(ImageRecord::kScale, 1.0f);
  // This byte carries the frame switch that the test turns on and off.
  record.raw.bytes[192] = framed ? 1 : 0;
  return record;
}

// The file is missing: only the frame shows where the image belongs.
TEST(ImageFrame, OutlinesAFramedImage) {
  for (const bool framed : {true, false}) {
    StepScene scene;
    scene.session.project.Parameters.SetFlag(P::kDrawImages, true);
    scene.session.project.ImageTable.Assign({Image(framed)});
    scene.Redraw();
    EXPECT_EQ(scene.AtWorld({9, 5}), framed ? kSelectionGrey : kBlack);    // south edge
    EXPECT_EQ(scene.AtWorld({4, 7.5}), framed ? kSelectionGrey : kBlack);  // west edge
    // Inside the frame nothing is drawn, because the image itself cannot be loaded.
    EXPECT_EQ(scene.AtWorld({9, 7.5}), kBlack);
  }
}

}  // namespace
}  // namespace varn::testing
