// "Bilgi": the panels' values and formats, the search order and its
// questions, "&Değiştir" with its checks and undo entries, and a TIN vertex
// changed through it staying sound on the disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/InfoChange.h"
#include "commands/InfoCommand.h"
#include "commands/InfoPanel.h"
#include "commands/ProjectSession.h"
#include "commands/UndoCommands.h"
#include "terrain/PointFan.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/TinSession.h"

namespace varn {
namespace {

using P = ProjectParameters;
using testing::ScriptedSession;
using testing::TinSession;

// Returns the named field's value. If no field has that name, it fails the test without stopping
// it and returns an empty string.
std::string Field(const FormView& view, std::string_view name) {
  for (const FormField& f : view.fields) {
    if (f.name == name) return f.value;
  }
  ADD_FAILURE() << "no field " << name;
  return {};
}

// Copies a table's records into a vector so that two tables can be compared with EXPECT_EQ.
template <class T>
std::vector<T> All(const Table<T>& table) {
  const auto records = table.Records();
  return {records.begin(), records.end()};
}

// Unlike Controls in the search tests, a name missing from the form fails the test, so a mistyped
// field name cannot pass unnoticed.
DialogValues With(const FormView& view, std::vector<std::pair<std::string, std::string>> edits) {
  DialogValues values = ValuesOf(view);
  for (const auto& [name, text] : edits) {
    const auto it = std::ranges::find_if(values, [&](const auto& v) { return v.first == name; });
    EXPECT_NE(it, values.end()) << name;
    if (it != values.end()) it->second = text;
  }
  return values;
}

TEST(InfoFormat, RoundsToTenSignificantDigitsBeforeTheDecimals) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {922.176, 4, "922.1760"},
      {0.1 + 0.2, 4, "0.3000"},
      // 1.0005 lies just under its half in binary; ten digits give it back.
      {1.0005, 3, "1.001"},
      {2.675, 2, "2.68"},
      {-0.00004, 4, "-0.0000"},
      {4500123.123456789, 3, "4500123.123"},
      {1234567890.55, 2, "1234567891.00"},
      {0, 2, "0.00"},
      {99.99995, 4, "100.0000"},
      {1e20, 2, "100000000000000000000.00"},
      {-2.5, 0, "-3"},
  };
  // Rounding to ten significant digits comes first, then to the decimals. 1.0005 is stored as
  // 1.000499999…, but at ten digits it is 1.000500000 and rounds up to 1.001. 1234567890.55 keeps
  // only 1234567891 at ten digits, hence ".00". -0.00004 keeps its sign as "-0.0000", -2.5 rounds
  // away from zero to -3, and 1e20 is written out in full.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatInfo(c.value, c.decimals), c.text) << c.value;
  }
}

// A plan with one layer, points 101 and 102 at the same place and 103,
// a line from 101 to 103 and a circle.
struct InfoScene : ScriptedSession {
  explicit InfoScene(const std::string& script = "") : ScriptedSession(script) {
    Project& project = session.project;
    project.LayerTable.Assign({LayerRecord{.number = 1, .name = "ZEMIN"}});
    AddPoint(101, 0, 0, 922.176);
    AddPoint(102, 0, 0, 930);
    AddPoint(103, 100, 100, 940);
    project.LineTable.Append(LineRecord{.id = 501, .start = 1, .end = 3, .layer = 1});
    ElementRecord circle{.id = 601, .kind = ElementRecord::kCircle, .layer = 1, .x = 50, .y = 20};
    // Radius 2 gives the perimeter 12.5664 = 2π·2 and the area 12.566 = π·2², shown at different
    // decimals.
    circle.shape.Set(ElementRecord::kCircleRadius, 2.0);
    project.ElementTable.Append(circle);
    project.Parameters.SetFlag(P::kDrawPointNumbers, true);
    project.Parameters.SetFlag(P::kDrawLines, true);
    project.Parameters.raw.Set(P::kPickBoxSize, std::int16_t{5});
    ProjectLimits limits;
    limits.FullXMax = 100;
    limits.FullYMax = 100;
    port.SetView(limits, 1);
  }
  // The arguments come y first, then x, and are placed by field name into the record's x and y.
  void AddPoint(std::int32_t number, double y, double x, double z) {
    session.project.PointTable.Append(
        PointRecord{.id = number, .layer = 1, .number = number, .x = x, .y = y, .z = z});
  }
};

TEST(InfoPanel, LinesAndCirclesShowTheirMeasures) {
  InfoScene s;
  const FormView line = InfoPanel(s.session.project, {EntityKind::Line, 1}, false);
  EXPECT_EQ(line.caption, "HAT");
  EXPECT_EQ(Field(line, "edHatBas"), "101");
  // 141.421 is √(100² + 100²). The angle 50 is in grads, with 45 degrees beside it, since 100
  // grads make a right angle.
  EXPECT_EQ(Field(line, "lblUzunluk"), "141.421");
  EXPECT_EQ(Field(line, "lblAci"), "50.0000,(45.0000 deg.)");
  EXPECT_EQ(Field(line, "lblTabakaIsmi"), "ZEMIN");
  const FormView circle = InfoPanel(s.session.project, {EntityKind::Circle, 1}, false);
  EXPECT_EQ(circle.caption, "ELEMAN");
  EXPECT_EQ(Field(circle, "lblEleman"), "DAİRE");
  EXPECT_EQ(Field(circle, "lblCevre"), "12.5664");
  EXPECT_EQ(Field(circle, "lblAlan"), "12.566");
}

TEST(InfoPanel, AnImageShowsItsPlaceScaleSizeAndNoTurn) {
  InfoScene s;
  ImageRecord image;
  // No rotation is ever set, so the panel shows 0. The scale 1.5 is shown with five decimals,
  // padded to a width of 12.
  image.raw.Set(ImageRecord::kId, std::int32_t{7});
  image.SetPath("pafta.bmp");
  image.raw.Set(ImageRecord::kCornerY, 450123.5);
  image.raw.Set(ImageRecord::kCornerX, 4501234.25);
  image.raw.Set(ImageRecord::kWidth, std::int32_t{640});
  image.raw.Set(ImageRecord::kHeight, std::int32_t{480});
  image.raw.Set(ImageRecord::kScale, 1.5f);
  s.session.project.ImageTable.Assign({image});
  const FormView view = InfoPanel(s.session.project, {EntityKind::Image, 1}, false);
  EXPECT_EQ(view.caption, "RESİM");
  EXPECT_EQ(Field(view, "lblDosya"), "pafta.bmp");
  EXPECT_EQ(Field(view, "edImgY"), "450123.500");
  EXPECT_EQ(Field(view, "edImgX"), "4501234.250");
  EXPECT_EQ(Field(view, "edImgFak"), "     1.50000");
  EXPECT_EQ(Field(view, "lblImgDonme"), "   0.00000 derece");
  EXPECT_EQ(Field(view, "lblBoyut"), "640 x 480");
}

// A clothoid from a straight start into a radius of 10 over A² / 10 = 10 m,
// heading east: its end lies where the series of the curve puts it,
// Y = L − L⁵/40A⁴ + … = 9.75 and X = L³/6A² − L⁷/336A⁶ + … = 1.64.
TEST(InfoPanel, AClothoidShowsTheEndOfItsCurve) {
  InfoScene s;
  ElementRecord clothoid{
      .id = 602, .kind = ElementRecord::kClothoid, .layer = 1, .x = 0, .y = 0, .z = 12.5};
  // R1 is 1e20 for the straight start, and the panel prints it back as "1e20" rather than in fixed
  // notation.
  clothoid.shape.Set(ElementRecord::kClothoidR1, 1e20f);
  clothoid.shape.Set(ElementRecord::kClothoidR2, 10.0f);
  clothoid.shape.Set(ElementRecord::kClothoidA, 10.0f);
  clothoid.shape.Set(ElementRecord::kClothoidAngle, 0.0f);
  s.session.project.ElementTable.Append(clothoid);
  const FormView view = InfoPanel(s.session.project, {EntityKind::Clothoid, 2}, false);
  EXPECT_EQ(Field(view, "lblEleman"), "Klotoid");
  EXPECT_EQ(Field(view, "edKloR1"), "1e20");
  EXPECT_EQ(Field(view, "lblKloY2"), "9.75");
  EXPECT_EQ(Field(view, "lblKloX2"), "1.64");
  // The end shows the same z as the start, 12.5, and lblL shows the 10 m length.
  EXPECT_EQ(Field(view, "lblKloZ2"), "12.50");
  EXPECT_EQ(Field(view, "lblL"), "10.00");
}

TEST(ShowEntityInfo, TwoPointsAtOnePlaceAreShownOneAfterTheOther) {
  // After each point shown comes a question whether to look for another at the same place. The
  // first yes brings 102, the second finds no third point, and the pick ends.
  InfoScene s("click 0 0\nanswer yes\nanswer yes\nkey Esc\n");
  SelectCommand(s.session, kInfoCommand);
  const std::string t = s.Transcript();
  EXPECT_NE(t.find("info: NOKTA | &Nokta No: 101 | &Y Koordinatı: 0.0000 | Boy.: "),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("&Z Koordinatı: 922.1760 | Sıra No: 1 | Tabaka No: 1 | Tabaka İsmi: ZEMIN"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("info: NOKTA | &Nokta No: 102"), std::string::npos) << t;
  // No third point there: the pick ends, the line through the place is not tried.
  EXPECT_EQ(std::ranges::count(t, '?'), 2) << t;
  EXPECT_EQ(t.find("info: HAT"), std::string::npos) << t;
}

TEST(ShowEntityInfo, WithOnlyLinesDrawnAPointFindsTheLineThroughIt) {
  InfoScene s("click 0 0\nanswer no\nkey Esc\n");
  s.session.project.Parameters.SetFlag(P::kDrawPointNumbers, false);
  s.session.project.Parameters.SetFlag(P::kDrawElevations, false);
  s.session.project.Parameters.SetFlag(P::kDrawPointMarkers, false);
  SelectCommand(s.session, kInfoCommand);
  EXPECT_NE(s.Transcript().find("info: HAT | Başlangıç No: 101"), std::string::npos)
      << s.Transcript();
  EXPECT_NE(s.Transcript().find("question: Aynı yerde başka HAT ara ? -> H"), std::string::npos);
}

TEST(ShowEntityInfo, AnApertureOfZeroEndsAtOnce) {
  InfoScene s;
  // The aperture is stored as an int16; the command then gives the same zero-aperture message as
  // the edge-swap command.
  s.session.project.Parameters.raw.Set(P::kPickBoxSize, std::int16_t{0});
  SelectCommand(s.session, kInfoCommand);
  EXPECT_NE(s.Transcript().find("message: Yaklaşım=0,Değiştiriniz.."), std::string::npos);
}

TEST(ChangeFromInfo, RefusesBadValuesWithTheirMessages) {
  const struct {
    InfoSubject subject;
    std::vector<std::pair<std::string, std::string>> edits;
    const char* message;
  } cases[] = {
      {{EntityKind::Point, 1}, {{"edNokY", "12,5"}}, "12,5  Girilen değer hatalı !"},
      // Screen order: the number comes before the coordinates.
      {{EntityKind::Point, 1}, {{"edNokNo", "1.5"}, {"edNokZ", "x"}}, "1.5  Girilen değer hatalı !"},
      {{EntityKind::Point, 1}, {{"edTabaka", ""}}, "  Girilen değer hatalı !"},
      {{EntityKind::Point, 1}, {{"edNokNo", "103"}}, "103MEVCUT !!!"},
      {{EntityKind::Point, 1}, {{"edNokNo", "105"}}, "105 nokta sırasını bozar; numara -2147483648 ile 102 arasında olmalı !"},
      {{EntityKind::Line, 1}, {{"edHatBit", "999"}}, "999 Nokta mevcut değil veya görüntü dışında  !!! "},
      {{EntityKind::Circle, 1}, {{"edDaiR", "iki"}}, "iki  Girilen değer hatalı !"},
  };
  // Each bad edit returns its message and leaves points, lines and elements equal to the copy
  // taken before, with no undo entry. 103 is refused because it already exists. 105 is refused
  // because slot 1 sits before 102 in the table's order, so only numbers from INT32_MIN up to 102
  // are allowed there; a comma as the decimal sign is refused too.
  for (const auto& c : cases) {
    InfoScene s;
    // The whole Project is copied so that its tables can be compared after the failed change.
    const Project before = s.session.project;
    const FormView view = InfoPanel(s.session.project, c.subject, false);
    EXPECT_EQ(ChangeFromInfo(s.session, c.subject, With(view, c.edits)), c.message);
    EXPECT_EQ(All(s.session.project.PointTable), All(before.PointTable));
    EXPECT_EQ(All(s.session.project.LineTable), All(before.LineTable));
    EXPECT_EQ(All(s.session.project.ElementTable), All(before.ElementTable));
    EXPECT_TRUE(s.session.journals.undo.Empty());
  }
}

TEST(ChangeFromInfo, APointKeepsItsOwnNumberAndUndoesAsOneChange) {
  InfoScene s;
  const InfoSubject point{EntityKind::Point, 1};
  const FormView view = InfoPanel(s.session.project, point, false);
  // nullopt means the change was accepted. The point stays in slot 1 with number 101, only z
  // changes, and the undo entry's kind is the Point entity kind.
  EXPECT_EQ(ChangeFromInfo(s.session, point, With(view, {{"edNokZ", "925.5"}})), std::nullopt);
  EXPECT_EQ(s.session.project.PointTable.Load(1).z, 925.5);
  EXPECT_EQ(s.session.journals.undo.Newest()->kind, static_cast<std::int16_t>(EntityKind::Point));
  // A single UndoStep brings back the old z exactly, so the change was recorded as one entry.
  UndoStep(s.session);
  EXPECT_EQ(s.session.project.PointTable.Load(1).z, 922.176);
}

TEST(ChangeFromInfo, ASymbolWithoutChangesRecordsNothing) {
  InfoScene s;
  s.session.project.SymbolTable.Append(
      SymbolRecord{.id = 701, .point = 3, .symbol = 12, .layer = 1, .angle = 0.3f});
  const InfoSubject symbol{EntityKind::Symbol, 1};
  const FormView view = InfoPanel(s.session.project, symbol, false);
  EXPECT_EQ(Field(view, "btnSembol"), "12");
  // Sending the form back unchanged succeeds but writes no undo entry, while a real change to the
  // x scale writes exactly one.
  EXPECT_EQ(ChangeFromInfo(s.session, symbol, ValuesOf(view)), std::nullopt);
  EXPECT_TRUE(s.session.journals.undo.Empty());
  EXPECT_EQ(ChangeFromInfo(s.session, symbol, With(view, {{"edSemSx", "2"}})), std::nullopt);
  EXPECT_EQ(s.session.journals.undo.Count(), 1);
  EXPECT_EQ(s.session.project.SymbolTable.Load(1).scaleX, 2.0f);
}

TEST(ChangeFromInfo, AktifYapMakesTheLayerActive) {
  InfoScene s;
  s.session.project.LayerTable.Assign(
      {LayerRecord{.number = 1, .name = "A"}, LayerRecord{.number = 2, .name = "B"}});
  // Layer 1 is made active first, so the switch to layer 2 through cbAktif can be seen.
  s.session.project.SetActiveLayer(1);
  const InfoSubject line{EntityKind::Line, 1};
  const FormView view = InfoPanel(s.session.project, line, false);
  EXPECT_EQ(ChangeFromInfo(s.session, line, With(view, {{"edTabaka", "2"}, {"cbAktif", "1"}})),
            std::nullopt);
  EXPECT_EQ(s.session.project.LineTable.Load(1).layer, 2);
  EXPECT_EQ(s.session.project.ActiveLayer(), 2);
  // The windows' captions show the active layer.
  EXPECT_NE(s.Transcript().find("redraw: captions\n"), std::string::npos) << s.Transcript();
}

// "&Aktif Yap" on a text: its style becomes the style of new texts, italic
// and centring included; on hiding only the height and angle are taken.
TEST(ChangeFromInfo, AktifYapOnATextTakesItsStyleForNewTexts) {
  InfoScene s;
  Project& project = s.session.project;
  project.FontTable = {{1, "VELKA"}, {4, "ROMAN"}};
  project.TextTable.Append(TextRecord{.id = 801,
                                      .font = 4,
                                      .x = 10,
                                      .y = 20,
                                      .italic = 1,
                                      .justification = TextRecord::kCentred,
                                      .height = 3.5f,
                                      .width = 2.5f,
                                      .angle = 30,
                                      .layer = 1,
                                      .text = "KÖY"});
  const FormView view = InfoPanel(project, {EntityKind::Text, 1}, true);
  // With the last argument true, every style field is taken: font 4, height 3.5, width 2.5, angle
  // 30, italic and centring.
  TakeTextDefaults(s.session, ValuesOf(view), true);
  EXPECT_TRUE(s.session.textDefaults.italic);
  EXPECT_TRUE(s.session.textDefaults.centred);
  EXPECT_EQ(project.Parameters.raw.Get(P::kTextFontId), 4);
  EXPECT_EQ(project.Parameters.raw.Get(P::kTextHeight), 3.5f);
  EXPECT_EQ(project.Parameters.raw.Get(P::kTextWidth), 2.5f);
  EXPECT_EQ(project.Parameters.raw.Get(P::kTextAngle), 30.0f);

  TakeTextDefaults(s.session,
                   With(view, {{"cbItalik", "0"}, {"cbMerkezi", "0"}, {"edYazBoy", "4"}}), false);
  EXPECT_TRUE(s.session.textDefaults.italic);
  EXPECT_TRUE(s.session.textDefaults.centred);
  EXPECT_EQ(project.Parameters.raw.Get(P::kTextHeight), 4.0f);
  // With true again, the cleared boxes are applied and both flags turn off.
  TakeTextDefaults(s.session, With(view, {{"cbItalik", "0"}, {"cbMerkezi", "0"}}), true);
  EXPECT_FALSE(s.session.textDefaults.italic);
  EXPECT_FALSE(s.session.textDefaults.centred);
}

// Adapts TinScene::Square to the builder form TinSession takes.
std::vector<TriangleRecord> Square(TinScene& scene) {
  return scene.Square();
}

TEST(ShowEntityInfo, AScriptChangesATinVertexAndTheTriangleFileFollows) {
  // Point 20 stands at Y 0, X 10, a corner of triangle 1.
  TinSession s(
      "click 0 10\nanswer no\nset edNokZ 120.5\nset edNokNo 25\ndialog ok\nkey Esc\n", Square);
  s.ProjectData().Parameters.SetFlag(P::kDrawPointNumbers, true);
  s.ProjectData().Parameters.raw.Set(P::kPickBoxSize, std::int16_t{5});
  const Bytes before = s.FileBytes();
  const std::string t = s.Run(kInfoCommand);
  EXPECT_NE(t.find("info: NOKTA | &Nokta No: 20 |"), std::string::npos) << t;
  EXPECT_NE(t.find("info: NOKTA | &Nokta No: 25 |"), std::string::npos) << t;
  // The point keeps slot 2; only its number and z change.
  const PointRecord& p = s.ProjectData().PointTable.Slot(2);
  EXPECT_EQ(p.number, 25);
  EXPECT_EQ(p.z, 120.5);
  // Triangle 1's highest vertex now reaches at least 120, while after the undo below it stays
  // under 110 with z back at 101.
  EXPECT_GE(s.Tin().TriangleMaxZ(1), 120);
  EXPECT_NE(s.FileBytes(), before);
  s.ExpectSoundAndReloadable();

  // Undo brings back number 20, z 101 and the triangle file's exact bytes.
  UndoStep(s.t.session);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(2).number, 20);
  EXPECT_EQ(s.ProjectData().PointTable.Slot(2).z, 101);
  EXPECT_EQ(s.FileBytes(), before);
  EXPECT_LT(s.Tin().TriangleMaxZ(1), 110);
  s.ExpectSoundAndReloadable();
}

TEST(ChangeFromInfo, ASampleTinVertexKeepsItsNewElevationThroughSaveAndOpen) {
  ScratchFolder folder;
  // The sample files are copied into a scratch folder, so saving never writes into
  // VARN_SAMPLE_DIR.
  for (const auto& entry : std::filesystem::directory_iterator(VARN_SAMPLE_DIR)) {
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename().string());
  }
  const std::filesystem::path path = folder / "ornek_arazi.kpd5";
  ScriptedSession t;
  ASSERT_TRUE(OpenProject(t.session, path)) << t.Transcript();
  Session& session = t.session;
  // A point inside the TIN, with a whole fan around it.
  int slot = 0;
  // Searches down from the middle slot for the first point used by at least five triangles; if
  // none is found, slot stays 0 and the ASSERT below stops the test.
  for (int i = session.project.PointTable.Count() / 2; i >= 1 && slot == 0; --i) {
    if (TrianglesUsingPoint(session.tin, i).size() >= 5) slot = i;
  }
  ASSERT_NE(slot, 0);
  const PointRecord old = session.project.PointTable.Slot(slot);
  // The point is raised by 7.25 m. The new value passes through FormatInfo at 4 decimals, as a
  // typed entry would.
  const double z = old.z + 7.25;
  const InfoSubject subject{EntityKind::Point, slot};
  const FormView view = InfoPanel(session.project, subject, false);
  ASSERT_EQ(ChangeFromInfo(session, subject, With(view, {{"edNokZ", FormatInfo(z, 4)}})),
            std::nullopt);
  // The change itself must mark the contour range stale, before any save.
  EXPECT_TRUE(session.contours.RangeStale);
  ASSERT_TRUE(SaveSessionProject(session)) << t.Transcript();

  ScriptedSession again;
  ASSERT_TRUE(OpenProject(again.session, path)) << again.Transcript();
  TinStore& tin = again.session.tin;
  // An empty list from Validate means the reopened TIN reports no problem.
  EXPECT_EQ(tin.Validate(), std::vector<std::string>{});
  // The slot is found again by the old point number rather than reused from before the save.
  const int reopened = tin.SlotOfPointNumber(old.number);
  ASSERT_NE(reopened, 0);
  EXPECT_NEAR(again.session.project.PointTable.Slot(reopened).z, z, 1e-9);
  // Contours at a level only the raised vertex reaches pass through its fan.
  const std::vector<int> fan = TrianglesUsingPoint(tin, reopened);
  std::vector<std::int32_t> spanning;
  // The level z − 0.01 lies just under the new height. Every live triangle of the fan must reach z
  // and be listed as spanning that level, while triangles with negative numbers are skipped.
  tin.TrianglesSpanning(z - 0.01, spanning);
  for (const int triangle : fan) {
    if (tin.Triangle(triangle).number < 0) continue;
    EXPECT_GE(tin.TriangleMaxZ(triangle), z);
    EXPECT_NE(std::ranges::find(spanning, triangle), spanning.end()) << triangle;
  }
}

}  // namespace
}  // namespace varn
