/*
 * Checks closed-figure tracing, the one-line report for a line record, and four scripted inquiry
 * commands. The checks compare areas, report text or whole transcripts. Every test builds the same
 * 3 x 3 point grid. It adds a layer table with one layer on and one switched off, and then a set
 * of lines. TraceClosedFigure returns either a ClosedFigure or a FigureFault. The inquiry tests go
 * through InquirySession, which loads the fixture before Run replays the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "commands/ClosedFigure.h"
#include "commands/InquiryCommands.h"
#include "commands/LineReport.h"
#include "model/LayerRecord.h"
#include "tests/commands/TinSession.h"
#include "tests/contours/GridTin.h"

namespace varn {
namespace {

using testing::Grid;
using testing::TinSession;

// Points 1..9 on a 3 x 3 grid 10 m apart (point r * 3 + c + 1 at northing
// 10 r, easting 10 c, elevation r + c); the point table index is the number.
std::vector<TriangleRecord> Points(TinScene& scene) {
  // Elevation r + c puts point 9 (r 2, c 2) at northing 20, easting 20, z 4. That value gives the
  // slope distance in the distance test.
  return Grid(scene, 3, 3, [](int r, int c) { return r + c; });
}

// Two records are enough for both report branches: a layer that has a name, and a layer that the
// tracer must ignore.
void SetLayers(Project& project) {
  std::vector<LayerRecord> layers(2);
  layers[0].number = 1;
  layers[0].name = "TABAKA1";
  layers[1].number = -2;  // switched off
  layers[1].name = "KAPALI";
  project.LayerTable.Assign(layers);
}

void SetLines(Project& project, const std::vector<LineRecord>& lines) {
  project.LineTable.Assign(lines);
}

LineRecord Line(std::int32_t start, std::int32_t end, std::int16_t layer = 1) {
  return LineRecord{.id = 0, .start = start, .end = end, .layer = layer};
}

// Two squares side by side along the south row, and a spur north of them.
const std::vector<LineRecord> kTwoSquares = {Line(1, 2), Line(2, 5), Line(5, 4), Line(4, 1),
                                             Line(2, 3), Line(3, 6), Line(6, 5), Line(5, 8)};
// The outer ring of the grid with a spur from its west side to the centre.
const std::vector<LineRecord> kRingWithSpur = {Line(1, 2), Line(2, 3), Line(3, 6),
                                               Line(6, 9), Line(9, 8), Line(8, 7),
                                               Line(7, 4), Line(4, 1), Line(4, 5)};

struct FigureCase {
  const char* name;
  std::vector<LineRecord> lines;
  WorldPoint at;  // easting, northing
  double area;    // 0: no figure
  double perimeter;
};

TEST(TraceClosedFigure, FindsTheFaceAroundThePoint) {
  std::vector<LineRecord> rightSideOff = kTwoSquares;
  rightSideOff[5].layer = 2;
  const FigureCase cases[] = {
      {"west square", kTwoSquares, {5, 5}, 100, 40},
      {"east square", kTwoSquares, {15, 4}, 100, 40},
      {"north of both, beside the spur", kTwoSquares, {6, 15}, 0, 0},
      {"far outside", kTwoSquares, {50, 50}, 0, 0},
      {"east square open: its side is off", rightSideOff, {15, 5}, 0, 0},
      {"ring around a spur, near the spur", kRingWithSpur, {8, 11}, 400, 80},
      {"ring around a spur, far from it", kRingWithSpur, {15, 15}, 400, 80},
      {"no lines", {}, {5, 5}, 0, 0},
  };
  for (const FigureCase& c : cases) {
    TinScene scene;
    Points(scene);
    Project& project = scene.project;
    SetLayers(project);
    SetLines(project, c.lines);
    const auto traced = TraceClosedFigure(project, c.at);
    // An expected area of 0 stands for "no figure". Each such case must give the NotClosed fault,
    // not just any fault.
    if (c.area == 0) {
      ASSERT_TRUE(std::holds_alternative<FigureFault>(traced)) << c.name;
      EXPECT_EQ(std::get<FigureFault>(traced), FigureFault::NotClosed) << c.name;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<ClosedFigure>(traced)) << c.name;
    const ClosedFigure& figure = std::get<ClosedFigure>(traced);
    EXPECT_DOUBLE_EQ(figure.area, c.area) << c.name;
    EXPECT_DOUBLE_EQ(figure.perimeter, c.perimeter) << c.name;
  }
}

TEST(LineReport, NamesLengthLayerAndEndPoints) {
  TinScene scene;
  Points(scene);
  SetLayers(scene.project);
  SetLines(scene.project, {Line(1, 5), Line(2, 99, 7)});
  EXPECT_EQ(LineReport(scene.project, 1), "(mes=14.142) Tab.no=1 Tab.ism=TABAKA1 NB=1 NS=5");
  // A damaged record: an end past the table and a layer without a record.
  EXPECT_EQ(LineReport(scene.project, 2), "(mes=0.000) Tab.no=7 Tab.ism= NB=2 NS=0");
}

// The layers and lines are written into the project after the grid is built, and before any Run.
// Every inquiry therefore sees kTwoSquares.
struct InquirySession : TinSession {
  explicit InquirySession(const std::string& script) : TinSession(script, Points) {
    SetLayers(ProjectData());
    SetLines(ProjectData(), kTwoSquares);
  }
};

TEST(Inquiries, LineInformationPicksTheLineUnderTheCursor) {
  // The first click hits nothing and the command waits on.
  InquirySession s("click 5 5\nclick 10 4\n");
  EXPECT_EQ(s.Run(kLineInformation),
            "command: 19101\n"
            "prompt:  Cursor ı doğrunun üzerine getir, <Enter> e bas..\n"
            "xor: 10.000,0.000 10.000,10.000\n"
            "message: (mes=10.000) Tab.no=1 Tab.ism=TABAKA1 NB=2 NS=5\n"
            "xor: 10.000,0.000 10.000,10.000\n"
            "end: 19101\n");
}

// Horizontal sqrt(20^2 + 20^2) = 28.284; slope sqrt(800 + 4^2) = sqrt(816) = 28.566. The first SON
// prompt begins with "1", the number of the point already picked. After the miss the prompt is
// shown again.
TEST(Inquiries, DistanceBetweenTwoPickedPoints) {
  // Point 1 (0, 0, z 0) to point 9 (20, 20, z 4); a miss in between.
  InquirySession s("click 0 0\nclick 7 7\nclick 20 20\n");
  EXPECT_EQ(s.Run(kPointDistance),
            "command: 19102\n"
            "prompt: Mesafe alınacak İLK nokta yı cursorla seçiniz..\n"
            "prompt: 1 SON nokta yı cursorla seçiniz..\n"
            "message:  Nokta mevcut değil veya görüntü dışında  !!! \n"
            "prompt: 1 SON nokta yı cursorla seçiniz..\n"
            "xor: 0.000,0.000 20.000,20.000\n"
            "message: 1-9 Yatay Mes.:28.284 Eğik Mes.:28.566\n"
            "xor: 0.000,0.000 20.000,20.000\n"
            "end: 19102\n");
}

TEST(Inquiries, PerpendicularDistanceFromAPointToALine) {
  // Line 1-2 along the south edge; point 9 lies 20 m north of it.
  InquirySession s("click 4 0\nclick 20 20\n");
  EXPECT_EQ(s.Run(kPerpendicularDistance),
            "command: 19103\n"
            "prompt:  Cursor ı doğrunun üzerine getir, <Enter> e bas..\n"
            "xor: 0.000,0.000 10.000,0.000\n"
            "prompt: 1-2 doğrusuna uzaklığı bulunacak nokta yı seçiniz..\n"
            "message: 9 noktasının dik mesafesi=20.000\n"
            "xor: 0.000,0.000 10.000,0.000\n"
            "end: 19103\n");
}

// The click (15, 5) lies inside the east square. Its outline is drawn from point 5 round through
// 2, 3 and 6 and back to 5, before and after the area message.
TEST(Inquiries, ClosedFigureAreaAndPerimeter) {
  InquirySession s("click 15 5\n");
  const std::string outline =
      "xor: 10.000,10.000 10.000,0.000 20.000,0.000 20.000,10.000 10.000,10.000\n";
  EXPECT_EQ(s.Run(kClosedFigureArea),
            "command: 19104\n"
            "prompt: Kapalı bölgeyi seçiniz..\n"
            "prompt: Kapalı bölge aranıyor bekleyiniz...........\n" +
                outline + "message:  Alan=100.000  Çevre=40.000\n" + outline + "end: 19104\n");
}

TEST(Inquiries, ClosedFigureOutsideEveryFigure) {
  InquirySession s("click 30 30\n");
  EXPECT_EQ(s.Run(kClosedFigureArea),
            "command: 19104\n"
            "prompt: Kapalı bölgeyi seçiniz..\n"
            "prompt: Kapalı bölge aranıyor bekleyiniz...........\n"
            "message: Kapalı bölge bulunamadı ..!\n"
            "end: 19104\n");
}

// Each of the four inquiries must end cleanly on Esc as its first input. No message may appear.
TEST(Inquiries, EscEndsAnInquiryWithoutAReport) {
  for (const int command :
       {kLineInformation, kPointDistance, kPerpendicularDistance, kClosedFigureArea}) {
    InquirySession s("key Esc\n");
    const std::string transcript = s.Run(command);
    EXPECT_EQ(transcript.find("message:"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("end: " + std::to_string(command)), std::string::npos);
  }
}

}  // namespace
}  // namespace varn
