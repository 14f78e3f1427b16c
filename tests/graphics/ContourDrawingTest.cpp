/*
 * Checks that DrawContours reads a contour file and turns each record into canvas calls. The calls
 * are tested for pen colour and dash, breaks at the clip window, splitting of very long contours,
 * label strokes turned with the contour, damaged files and Esc. ContourScene builds on
 * TerrainScene, switches contours on and fixes the colours and the drawing scale. Write stores
 * records in the project's .MUN5 file. Record then runs DrawContours over a RecordingCanvas, or
 * Paint draws real pixels. Write must come before Record or Paint, because drawing reads the file
 * that Write leaves.
 */
#include "graphics/ContourDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/Paths.h"
#include "contours/ContourFileWriter.h"
#include "model/Palette.h"
#include "tests/graphics/TerrainScene.h"
#include "tests/support/RecordingCanvas.h"

namespace varn::testing {
namespace {

using P = ProjectParameters;

// The two colours differ, so a recorded pen tells which kind of contour drew the line.
constexpr Colour kThin = Rgb(192, 192, 192);
constexpr Colour kIndex = Rgb(255, 255, 255);
// Kind values go in the third field of the start item, which Start fills from `kind`.
constexpr double kOrdinary = 1.0;
constexpr double kIndexKind = 2.0;

ContourItem Start(double level, double kind) {
  return {ContourItem::ContourStart, level, kind};
}
// Items hold the northing first.
ContourItem Point(double x, double y, std::uint8_t code = ContourItem::CurvePoint) {
  // Plain points default to CurvePoint; SegmentEnd and LabelStretch are passed in to give a point
  // another role.
  return {code, x, y};
}
ContourItem Stretch(double x, double y) {
  // SlopedContour uses these stretch points to mark the stretch a label may occupy.
  return Point(x, y, ContourItem::LabelStretch);
}

struct ContourScene : TerrainScene {
  // The empty default script sends no keys; EscEndsThePass passes "key Esc\n". Without
  // ContoursAvailable set, nothing at all is drawn. At the fixed scale of 1000, level 5 draws
  // solid, as the first test's cases show.
  explicit ContourScene(const std::string& script = "") : TerrainScene(script) {
    session.contours.ContoursAvailable = true;
    session.contours.StoredInterval = 1.0;
    session.contours.LabelTextSize = 2.0;
    P& p = session.project.Parameters;
    p.raw.Set(P::kThinContourColour, kThin);
    p.raw.Set(P::kIndexContourColour, kIndex);
    p.raw.Set(P::kDrawingScale, 1000);
  }
  P& Parameters() { return session.project.Parameters; }

  void Write(const std::vector<std::vector<ContourItem>>& records) {
    // Every record written here goes under the same fixed header values.
    ContourFileWriter writer(WithExtension(session.projectPath, ".MUN5"), {1.0, 1, 3, 2.0});
    for (const auto& record : records) writer.WriteRecord(record);
    // Commit runs before any drawing, so the file is complete when DrawContours reads it.
    writer.Commit();
  }

  std::vector<CanvasCall> Record() {
    // The recording canvas keeps each call with its name, pen, style and points instead of pixels,
    // so tests compare calls directly.
    RecordingCanvas canvas(kSceneWidth, kSceneHeight);
    DrawRequest request = Request(canvas);
    DrawContours(request);
    return canvas.calls;
  }
};

// Keeps the matching calls in drawing order, so index 0 is the first one drawn.
std::vector<CanvasCall> CallsOf(const std::vector<CanvasCall>& calls, const std::string& what) {
  std::vector<CanvasCall> found;
  for (const CanvasCall& call : calls) {
    if (call.what == what) found.push_back(call);
  }
  return found;
}

// Traced cases: at scale 2000, odd level 5 dashes and even level 4 stays solid. At 1000, level 5
// is solid. At 5000 with the dash switch off, level 5 is solid. Fractional 4.5 and -4.5 dash even
// at 1000. 100.99999999999994 counts as whole 101 and stays solid at 1000. The index kind keeps a
// solid pen in the index colour even at level 4.5.
TEST(ContourDrawing, PensFollowTheKindTheLevelTheScaleAndTheDashSwitch) {
  struct Case {
    double level;
    double kind;
    std::int32_t scale;
    bool dashOption;
    Colour colour;
    PenStyle style;
  };
  const Case cases[] = {
      {5, kOrdinary, 2000, true, kThin, PenStyle::Dash},
      {4, kOrdinary, 2000, true, kThin, PenStyle::Solid},
      {5, kOrdinary, 1000, true, kThin, PenStyle::Solid},
      {5, kOrdinary, 5000, false, kThin, PenStyle::Solid},
      {4.5, kOrdinary, 1000, true, kThin, PenStyle::Dash},
      {-4.5, kOrdinary, 1000, true, kThin, PenStyle::Dash},
      {100.99999999999994, kOrdinary, 1000, true, kThin, PenStyle::Solid},
      {4.5, kIndexKind, 2000, true, kIndex, PenStyle::Solid},
  };
  // Each case gets a fresh scene, so neither the file nor the parameters carry over.
  for (const Case& c : cases) {
    ContourScene scene;
    scene.Parameters().raw.Set(P::kDrawingScale, c.scale);
    scene.Parameters().SetFlag(P::kDashedContours, c.dashOption);
    scene.Write({{Start(c.level, c.kind), Point(2, 2), Point(2, 8)}});
    const auto lines = CallsOf(scene.Record(), "Polyline");
    // Asserting the count first keeps the lines[0] checks below from reading past the end.
    ASSERT_EQ(lines.size(), 1u) << c.level;
    EXPECT_EQ(lines[0].pen, c.colour) << c.level << " " << c.scale;
    EXPECT_EQ(lines[0].penStyle, c.style) << c.level << " " << c.scale;
  }
}

TEST(ContourDrawing, IndexAndOrdinaryContoursShowInTheirColours) {
  ContourScene scene;
  scene.Write({{Start(100, kIndexKind), Point(2, 2), Point(2, 18)},
               {Start(101, kOrdinary), Point(4, 2), Point(4, 18)}});
  scene.Paint(DrawContours);
  EXPECT_EQ(scene.At(scene.PixelOf(2, 10)), ToQColor(kIndex));
  EXPECT_EQ(scene.At(scene.PixelOf(4, 10)), ToQColor(kThin));
  // The gap between the two contours keeps the black background.
  EXPECT_EQ(scene.At(scene.PixelOf(3, 10)), QColor(0, 0, 0));
}

// The point at 30 lies outside the clip window. The first piece ends at 2,4, and the second starts
// again at 2,6 rather than at a clipped crossing. The final SegmentEnd point still belongs to the
// second piece.
TEST(ContourDrawing, PointsOutsideTheClipWindowLiftThePen) {
  ContourScene scene;
  scene.Write({{Start(100, kOrdinary), Point(2, 2), Point(2, 4), Point(2, 30), Point(2, 6),
                Point(2, 8, ContourItem::SegmentEnd)}});
  const auto lines = CallsOf(scene.Record(), "Polyline");
  ASSERT_EQ(lines.size(), 2u);
  // Turns a world point into the canvas's pixel type, so it can be compared with recorded points.
  const auto px = [&](double x, double y) {
    const ScreenPoint s = scene.PixelOf(x, y);
    return PixelPoint{s.x, s.y};
  };
  EXPECT_EQ(lines[0].points, (std::vector<PixelPoint>{px(2, 2), px(2, 4)}));
  EXPECT_EQ(lines[1].points, (std::vector<PixelPoint>{px(2, 6), px(2, 8)}));
}

// 16001 points go out as a 16000-point piece plus a 2-point piece. The second piece repeats the
// first piece's last point, so the line has no gap. The first coordinate alternates between 2 and
// 2.5; the second creeps by 0.001, from 2 to 18, so every point stays in the window.
TEST(ContourDrawing, AVeryLongContourGoesOutInPiecesThatShareTheirEnds) {
  ContourScene scene;
  std::vector<ContourItem> record{Start(100, kOrdinary)};
  for (int i = 0; i < 16001; ++i) record.push_back(Point(2 + (i % 2) * 0.5, 2 + i * 0.001));
  scene.Write({record});
  const auto lines = CallsOf(scene.Record(), "Polyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.size(), 16000u);
  EXPECT_EQ(lines[1].points.size(), 2u);
  EXPECT_EQ(lines[1].points.front(), lines[0].points.back());
}

// A straight index contour 14 m long, heading east turned `degrees` to the
// north, kept in the picture, with a label stretch from 2 m to 12 m along it.
double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}
double StartNorthing(double degrees) {
  // Worked values: at 0 degrees the line starts at 6, at 30 degrees at 4.5, and at -25 degrees at
  // about 7.27.
  return 6 - 3 * std::sin(Radians(degrees));
}
std::vector<ContourItem> SlopedContour(double degrees, double level) {
  const double a = Radians(degrees);
  const auto at = [&](double along) {
    return Point(StartNorthing(degrees) + along * std::sin(a), 2 + along * std::cos(a));
  };
  // s and e lie 2 m and 12 m along the line. At 30 degrees their first coordinates are 4.5 + 1 =
  // 5.5 and 4.5 + 6 = 10.5.
  const ContourItem s = at(2), e = at(12);
  return {Start(level, kIndexKind), at(0), s, Stretch(s.first, s.second), Stretch(6, 6), e, at(14)};
}

// The label comes out as a PolyPolyline of strokes in the index pen, separate from the contour's
// own Polyline calls.
TEST(ContourDrawing, LabelsStandInTheirStretchTurnedWithTheContour) {
  for (const double degrees : {0.0, 30.0, -25.0}) {
    ContourScene scene;
    scene.Write({SlopedContour(degrees, 101)});
    const auto calls = scene.Record();
    // The contour leaves a gap for the label: two pieces.
    EXPECT_EQ(CallsOf(calls, "Polyline").size(), 2u) << degrees;
    const auto strokes = CallsOf(calls, "PolyPolyline");
    ASSERT_EQ(strokes.size(), 1u) << degrees;
    EXPECT_EQ(strokes[0].pen, kIndex);

    // Across the contour the text stays within half its height of the line
    // (it is centred on it); along the contour it runs through the stretch.
    const double a = Radians(degrees);
    // s is the start of the label stretch in pixels, used as the origin for the along and across
    // measurements.
    const ScreenPoint s =
        scene.PixelOf(StartNorthing(degrees) + 2 * std::sin(a), 2 + 2 * std::cos(a));
    // The label height in pixels is the scene's text size of 2 m times kSceneScale.
    const double labelPixels = 2.0 * kSceneScale;
    double alongMin = 1e9, alongMax = -1e9, acrossMax = 0;
    for (const PixelPoint& p : strokes[0].points) {
      // dy is negated because pixel rows grow downward while the world's second axis grows upward.
      const double dx = p.x - s.x, dy = -(p.y - s.y);
      // Rotates each stroke point by the contour angle into along and across components.
      const double along = dx * std::cos(a) + dy * std::sin(a);
      const double across = -dx * std::sin(a) + dy * std::cos(a);
      alongMin = std::min(alongMin, along);
      alongMax = std::max(alongMax, along);
      acrossMax = std::max(acrossMax, std::abs(across));
    }
    // The 2-pixel slack here and below allows for rounding to whole pixels.
    EXPECT_LE(acrossMax, 0.5 * labelPixels + 2) << degrees;
    EXPECT_GE(alongMin, -2) << degrees;
    EXPECT_LE(alongMax, 10 * kSceneScale) << degrees;
    // The text must span at least two label heights along the contour, so it cannot have collapsed
    // to a dot.
    EXPECT_GE(alongMax - alongMin, 2 * labelPixels) << degrees;
  }
}

TEST(ContourDrawing, AStretchEndingOutsideTheClipWindowHasNoLabel) {
  // At 30 degrees the stretch runs from 5.5 m to 10.5 m north.
  for (const double clipNorth : {12.0, 8.0}) {
    ContourScene scene;
    scene.view.ClipXMax = clipNorth;
    scene.Write({SlopedContour(30, 101)});
    const bool labelled = !CallsOf(scene.Record(), "PolyPolyline").empty();
    EXPECT_EQ(labelled, clipNorth > 10.5) << clipNorth;
  }
}

// The file holds a valid contour, so an empty call list shows the availability flag alone stopped
// the drawing.
TEST(ContourDrawing, NothingIsDrawnWhileNoContoursAreAvailable) {
  ContourScene scene;
  scene.Write({{Start(100, kOrdinary), Point(2, 2), Point(2, 8)}});
  scene.session.contours.ContoursAvailable = false;
  EXPECT_TRUE(scene.Record().empty());
}

TEST(ContourDrawing, ADamagedFileDrawsTheRecordsBeforeTheDamage) {
  // After one good contour: a header promising more than the file holds, a
  // byte count that does not match, a negative count, a cut header.
  const std::vector<Bytes> tails = {
      {1, 0, 0, 0, 5, 0, 0, 0, 85, 0, 0, 0, 3},
      {1, 0, 0, 0, 1, 0, 0, 0, 16, 0, 0, 0},
      {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF},
      {1, 0, 0},
  };
  // Each tail goes after the one good record, and only that record's polyline may come out.
  for (const Bytes& tail : tails) {
    ContourScene scene;
    scene.Write({{Start(100, kOrdinary), Point(2, 2), Point(2, 8)}});
    const auto path = WithExtension(scene.session.projectPath, ".MUN5");
    Bytes bytes = ReadWholeFile(path);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    // The appended bytes replace the file that the scene wrote.
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    EXPECT_EQ(CallsOf(scene.Record(), "Polyline").size(), 1u);
  }
}

TEST(ContourDrawing, EscEndsThePass) {
  ContourScene scene("key Esc\n");
  scene.Write({{Start(100, kOrdinary), Point(2, 2), Point(2, 8)}});
  // The scripted Esc stops the first pass before any polyline is drawn.
  EXPECT_TRUE(CallsOf(scene.Record(), "Polyline").empty());
  EXPECT_EQ(CallsOf(scene.Record(), "Polyline").size(), 1u);  // the Esc was taken
}

}  // namespace
}  // namespace varn::testing
