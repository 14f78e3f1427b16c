/*
 * Runs the contour commands on a 3 x 3 test grid loaded from a scratch folder. It checks the
 * transcript, the contour file's bytes, and the session's contour and display settings.
 * ContourSession builds and loads the grid, and Run selects a command and returns the transcript.
 * FileBytes builds by hand the byte stream a run should leave: blocks of a three-integer header,
 * each followed by 17-byte items. Cases cover level stepping, entry checks, cancelling, Esc, the
 * question asked before very many levels, and a run that fails part way.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "GridTin.h"
#include "base/FileIo.h"
#include "commands/Dispatcher.h"
#include "contours/ContourFile.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::Grid;
using testing::ScriptedSession;

// A session with a 3 x 3 grid rising 1 m a row to the north (100 m to
// 102 m), loaded from a scratch folder that the contour file is written to.
struct ContourSession {
  explicit ContourSession(const std::string& script) : t(script) {
    // Heights are 100 + row, so rows 0, 1 and 2 stand at 100, 101 and 102 m in every column.
    const auto triangles = Grid(scene, 3, 3, [](int r, int) { return 100.0 + r; });
    scene.WriteTriangles(triangles);
    t.session.project.PointTable = scene.project.PointTable;
    // A callback that returns false for any text LoadTin hands it.
    const auto refuse = [](std::string_view) { return false; };
    const TinLoadResult loaded = t.session.tin.LoadTin(scene.ProjectPath(), refuse);
    EXPECT_TRUE(loaded.ok);
    t.session.projectPath = scene.ProjectPath();
    // The dialog starts from the level range found by the load, so a script that sets no levels
    // traces that range.
    t.session.contours.StartLevel = loaded.startLevel;
    t.session.contours.EndLevel = loaded.endLevel;
  }

  std::string Run(int command) {
    SelectCommand(t.session, command);
    return t.Transcript();
  }
  // Tests that need an old contour file write it here first, beside the project.
  std::filesystem::path ContourFile() const { return scene.Beside(".MUN5"); }
  Bytes FileBytes() const { return ReadWholeFile(ContourFile()); }

  TinScene scene;
  ScriptedSession t;
};

// The file's bytes written out by hand, little-endian.
struct FileBytes {
  void Int(std::int32_t v) { Raw(&v, sizeof v); }
  void Real(double v) { Raw(&v, sizeof v); }
  void Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
  // A block header holds 1, the item count and the byte count. Each item is one code byte plus two
  // 8-byte doubles, 17 bytes, so a two-item block takes 12 + 34 = 46 bytes.
  void Header(std::int32_t items) {
    Int(1);
    Int(items);
    Int(17 * items);
  }
  void Item(std::uint8_t code, double x, double y) {
    bytes.push_back(code);
    Real(x);
    Real(y);
  }
  // The parameter block leads the file: code 8 carries the interval and label step, and code 9
  // carries the method and label text size.
  void Parameters(double interval, double every, double method, double size) {
    Header(2);
    Item(8, interval, every);
    Item(9, method, size);
  }
  Bytes bytes;
};

TEST(ContourCommand, ControlMethodWritesEveryLevelAsItIsTraced) {
  // Levels 100.5, 101 and 101.5 at a 0.5 step, each prompted against the end level 101.5.
  ContourSession s("set EdBasZ 100.5\nset EdBitZ 101.5\nset EdMunAr 0.5\ndialog ok\n");
  EXPECT_EQ(s.Run(14501),
            "command: 14501\ndialog: TVarnParDlgfrm -> ok\nprompt: Z --> 100.50 / 101.50\n"
            "prompt: Z --> 101.00 / 101.50\nprompt: Z --> 101.50 / 101.50\nend: 14501\n");
  FileBytes expected;
  // Interval 0.5, label step 1, method 3 and text size 2, as the dialog left them.
  expected.Parameters(0.5, 1, 3, 2);
  // Halfway between two rows the level crosses every edge between them; on
  // the middle row it meets each vertex from its west edge and from its
  // diagonal.
  const struct {
    double level;
    double x;
    std::array<double, 5> y;
  } levels[] = {{100.5, 5, {0, 5, 10, 15, 20}},
                {101, 10, {0, 10, 10, 20, 20}},
                {101.5, 15, {0, 5, 10, 15, 20}}};
  for (const auto& l : levels) {
    // Each traced level is a six-item block. A code 3 item holds the level and 2.0, which marks an
    // index contour because a label step of 1 makes every level one. Five code 2 points follow.
    expected.Header(6);
    expected.Item(3, l.level, 2.0);
    for (const double y : l.y) expected.Item(2, l.x, y);
  }
  EXPECT_EQ(s.FileBytes(), expected.bytes);
  EXPECT_TRUE(s.t.session.contours.ContoursAvailable);
  EXPECT_EQ(s.t.session.contours.StoredInterval, 0.5);
}

TEST(ContourCommand, LevelsUpToAndIncludingTheEnd) {
  // From 10.5 to 12 by 0.5 gives four levels, the last equal to the end. None of them cuts the 100
  // to 102 m grid, but each is still prompted.
  ContourSession s("set EdBasZ 10.5\nset EdBitZ 12\nset EdMunAr 0.5\ndialog ok\n");
  EXPECT_EQ(s.Run(14503),
            "command: 14503\ndialog: TVarnParDlgfrm -> ok\nprompt: Z --> 10.50 / 12.00\n"
            "prompt: Z --> 11.00 / 12.00\nprompt: Z --> 11.50 / 12.00\n"
            "prompt: Z --> 12.00 / 12.00\nend: 14503\n");
}

TEST(ContourCommand, AnIntervalTooSmallToMoveTheLevelTracesItOnce) {
  // Near 1e17 doubles are 16 apart, so adding 0.5 gives the same level back; the run traces that
  // level once and ends.
  ContourSession s("set EdBasZ 1e17\nset EdBitZ 1.00000000000001e17\nset EdMunAr 0.5\ndialog ok\n");
  const std::string transcript = s.Run(14503);
  EXPECT_EQ(transcript.find("prompt: Z -->"), transcript.rfind("prompt: Z -->")) << transcript;
  EXPECT_NE(transcript.find("end: 14503"), std::string::npos) << transcript;
}

TEST(ContourCommand, EndBelowStartLeavesOnlyTheParameters) {
  ContourSession s("set EdBasZ 10\nset EdBitZ 9\nset EdMunYAzBuy 0\ndialog ok\n");
  s.Run(14505);
  FileBytes expected;
  // Start above end traces no level, so the file holds only the 46-byte parameter block, with
  // method 4 and text size 0 as entered.
  expected.Parameters(1, 1, 4, 0);
  EXPECT_EQ(s.FileBytes(), expected.bytes);
  EXPECT_EQ(s.FileBytes().size(), 46u);
  // Opening the project reads the parameters back as they were entered.
  const auto stored = ReadContourParameters(s.scene.ProjectPath());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->interval, 1);
  EXPECT_EQ(stored->labelEvery, 1);
  EXPECT_EQ(stored->method, 4);
  EXPECT_EQ(stored->labelTextSize, 0);
  EXPECT_EQ(s.t.session.contours.LabelTextSize, 0);
}

TEST(ContourCommand, InvalidEntriesAreShownAgainAsEntered) {
  // Entries are checked when ok or draw is pressed, and the dialog stays open after each message.
  // Zero and negative intervals share one message, a non-number interval gets another, and cancel
  // ends the command with nothing written.
  ContourSession s(
      "set EdMunAr 0\ndialog ok\nset EdBasZ x\ndialog draw\nset EdBasZ 1\n"
      "set EdMunAr -1\ndialog ok\nset EdMunAr a\ndialog ok\ndialog cancel\n");
  EXPECT_EQ(s.Run(14502),
            "command: 14502\ndialog: TVarnParDlgfrm -> ok\nmessage: Münhani aralığı 0 olamaz !\n"
            "dialog: TVarnParDlgfrm -> draw\nmessage: Başlangıç  Z  Hatalı \n"
            "dialog: TVarnParDlgfrm -> ok\nmessage: Münhani aralığı 0 olamaz !\n"
            "dialog: TVarnParDlgfrm -> ok\nmessage: Münhani aralığı Hatalı !\n"
            "dialog: TVarnParDlgfrm -> cancel\nend: 14502\n");
  EXPECT_FALSE(std::filesystem::exists(s.ContourFile()));
  // The interval is only stored once all entries pass, so it keeps its default of 1.
  EXPECT_EQ(s.t.session.contours.ContourInterval, 1.0);
}

TEST(ContourCommand, CancelledDialogKeepsTheFile) {
  ContourSession s("dialog cancel\n");
  // Old content of known bytes shows whether the run replaced the file.
  s.scene.WriteText(".MUN5", "eski");
  s.Run(14501);
  EXPECT_EQ(s.FileBytes(), Bytes({'e', 's', 'k', 'i'}));
  EXPECT_FALSE(s.t.session.contours.ContoursAvailable);
}

TEST(ContourCommand, DrawAsksForARedraw) {
  // Start and end at 101 give a single level; draw, unlike ok, ends with a redraw request.
  ContourSession s("set EdBasZ 101\nset EdBitZ 101\ndialog draw\n");
  EXPECT_EQ(s.Run(14501),
            "command: 14501\ndialog: TVarnParDlgfrm -> draw\nprompt: Z --> 101.00 / 101.00\n"
            "redraw: active\nend: 14501\n");
}

TEST(ContourCommand, EscBetweenLevelsStopsTheRun) {
  ContourSession s("dialog ok\nkey Esc\n");
  // The loaded range starts at 100, so the first prompt is 100 of 102 before Esc stops the run.
  EXPECT_EQ(s.Run(14501),
            "command: 14501\ndialog: TVarnParDlgfrm -> ok\nprompt: Z --> 100.00 / 102.00\n"
            "message: Münhani oluşturma işlemi kesildi...!\nend: 14501\n");
  EXPECT_EQ(s.FileBytes().size(), 46u);  // level 100 cuts nothing
}

TEST(ContourCommand, MoreThanAHundredThousandLevelsAskFirst) {
  // Levels 0 to 100001 at the default interval of 1 number 100002, over the limit of 100000, so
  // the command asks before tracing.
  const std::string question =
      "question: Bu başlangıç, bitiş ve aralıkla 100002 eğri seviyesi çizilecek (100000 "
      "seviyeden fazla); bu çok uzun sürebilir. Yükseklikleri ve aralığı kontrol ediniz. "
      "Devam edilsin mi ?";
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    ContourSession s(std::string("set EdBasZ 0\nset EdBitZ 100001\ndialog ok\nanswer ") +
                     (yes ? "yes" : "no") + "\n");
    s.scene.WriteText(".MUN5", "eski");
    const std::string transcript = s.Run(14503);
    // The transcript records the answer after the question.
    EXPECT_NE(transcript.find(question + (yes ? " -> E" : " -> H")), std::string::npos)
        << transcript.substr(0, 400);
    EXPECT_EQ(transcript.find("prompt: Z -->") != std::string::npos, yes);
    // Refusing keeps the old file and traces nothing, while agreeing replaces the file.
    EXPECT_EQ(s.FileBytes() == Bytes({'e', 's', 'k', 'i'}), !yes);
  }
}

// A run that fails half-way (here on a neighbour past the last triangle)
// leaves the contour file of before, not a part of a new one.
TEST(ContourCommand, AFailedRunKeepsTheContourFile) {
  ContourSession s("set EdBasZ 100.5\nset EdBitZ 101.5\ndialog ok\n");
  s.scene.WriteText(".MUN5", "eski");
  TinStore& tin = s.t.session.tin;
  // Every positive neighbour link is pointed at triangle 999, which the 3 x 3 grid lacks; zero and
  // negative links stay as they were.
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    tin.ReadTriangle(i);
    for (std::int32_t& n : tin.CurrentTriangle.neighbour) n = n > 0 ? 999 : n;
    tin.WriteTriangle(i);
  }
  s.t.port.Unwatch();  // the broken links are the point of this case
  s.Run(14503);
  EXPECT_EQ(s.FileBytes(), Bytes({'e', 's', 'k', 'i'}));
  // No side file with this suffix is left behind after the failed run.
  EXPECT_FALSE(std::filesystem::exists(s.ContourFile().string() + ".yaziliyor"));
}

TEST(ContourCommand, RefusedWhileControlLinesAreShown) {
  ContourSession s("");
  // With control lines on, the command refuses before the dialog opens.
  s.t.session.contours.ControlLinesOn = true;
  EXPECT_EQ(s.Run(14505), "command: 14505\nmessage: Kontrol çizgilerini kapatınız !\nend: 14505\n");
}

TEST(ContourCommand, ParametersCommandOnlyStoresTheEntries) {
  ContourSession s("set EdKacMun 5\nset edYazAr 50\ndialog ok\n");
  // Command 14504 stores the entries without tracing, so no contour file appears.
  EXPECT_EQ(s.Run(14504), "command: 14504\ndialog: TVarnParDlgfrm -> ok\nend: 14504\n");
  EXPECT_EQ(s.t.session.contours.LabelEvery, 5);
  EXPECT_EQ(s.t.session.contours.LabelSpacing, 50);
  EXPECT_FALSE(std::filesystem::exists(s.ContourFile()));
}

// Scripts set the terrain dialog's own switches and colours like the base
// controls; a colour that is no number is named and nothing of them is stored.
TEST(ContourCommand, ScriptsSetTheTriangleSwitchesAndColours) {
  // The first ok stops at the colour that is no number. The second ok stores the two colours, and
  // the switches end up off as the script set them.
  ContourSession s(
      "set chkucgen 0\nset chksinir 0\nset EdNorUcg kırmızı\ndialog ok\n"
      "set EdNorUcg 255\nset edSinirRnk 65280\ndialog ok\n");
  EXPECT_EQ(s.Run(14504),
            "command: 14504\ndialog: TVarnParDlgfrm -> ok\n"
            "message: 'kırmızı' geçerli bir sayı değil !\n"
            "dialog: TVarnParDlgfrm -> ok\nend: 14504\n");
  const TinDisplaySettings& display = s.t.session.tinDisplay;
  EXPECT_FALSE(display.UcgenAcKapa);
  // Settings that no script line touched keep their values.
  EXPECT_TRUE(display.IptalUcgenAcKapa);
  EXPECT_FALSE(s.t.session.tin.Boundary.Sinir);
  EXPECT_EQ(display.NormalUcgenRenk, 255);
  EXPECT_EQ(display.SinirRenk, 65280);
  EXPECT_EQ(display.IptalUcgenRenk, TinDisplaySettings{}.IptalUcgenRenk);
}

TEST(ContourCommand, ARunSwitchesTheContourDisplayOnACancelledDialogDoesNot) {
  for (const bool run : {false, true}) {
    ContourSession s(run ? "set EdBasZ 101\nset EdBitZ 101\ndialog ok\n" : "dialog cancel\n");
    ProjectParameters& parameters = s.t.session.project.Parameters;
    // The flag is cleared first, so only a run can have set it afterwards.
    parameters.SetFlag(ProjectParameters::kDrawContours, false);
    s.Run(14501);
    EXPECT_EQ(parameters.Flag(ProjectParameters::kDrawContours), run);
  }
}

TEST(ContourCommand, ElevationCommandsMakeTheRangeStale) {
  const struct {
    int command;
    const char* script;
  } cases[] = {{14301, "cancel\n"}, {14309, "answer no\n"}};
  for (const auto& c : cases) {
    ContourSession s(c.script);
    // Clearing the flag shows that each command sets it again even when cancelled or refused.
    s.t.session.contours.RangeStale = false;
    s.Run(c.command);
    EXPECT_TRUE(s.t.session.contours.RangeStale) << c.command;
  }
}

TEST(ContourCommand, StaleRangeIsTakenFromTheTriangleBounds) {
  ContourSession s("dialog cancel\n");
  // Even a cancelled dialog takes a stale range from the triangle bounds: the grid's 100 to 102 m
  // gives 99 to 102 and a band width of 1.
  s.Run(14501);
  EXPECT_FALSE(s.t.session.contours.RangeStale);
  EXPECT_EQ(s.t.session.tin.ElevationRange.smallest, 99);
  EXPECT_EQ(s.t.session.tin.ElevationRange.largest, 102);
  EXPECT_EQ(s.t.session.tin.BandWidth, 1);
}

}  // namespace
}  // namespace varn
