/*
 * Checks the script language at three levels. ParseScript covers each line kind and rejects bad
 * lines with their line number. RunScript reports problems found while running, such as input no
 * command waits for, commands it cannot run, and saving without a project. The ScriptPort answers
 * dialogs, file choosers and yes/no questions from script lines and notes each answer in the
 * transcript.
 */
#include <gtest/gtest.h>

#include "ScriptedSession.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/ScriptRunner.h"
#include "port/Keys.h"

namespace varn {
namespace {

using testing::ScriptedSession;

TEST(Script, ParsesEveryLineKind) {
  // The comment and blank lines are left out of the parsed lines but still counted, so 16 text
  // lines give 14 lines, and "command" reports line number 4.
  const ParsedScript s = ParseScript(
      "# a comment\n"
      "window 800 600\n"
      "\n"
      "command 14401\n"
      "click 500100.5 4400200.25\n"
      "rclick 1 2\n"
      "move -1 -2\n"
      "key f3\n"
      "key Numpad5\n"
      "answer yes\n"
      "input  12 ve 5 \n"
      "cancel\n"
      "file /tmp/a b.tin\n"
      "set EdMunAr 0.5\n"
      "dialog draw\n"
      "save\r\n");
  ASSERT_FALSE(s.error);
  ASSERT_EQ(s.lines.size(), 14u);
  EXPECT_EQ(s.lines[0].number, 800);
  EXPECT_EQ(s.lines[0].height, 600);
  EXPECT_EQ(s.lines[1].lineNumber, 4);
  // A click is read as y first, then x.
  EXPECT_EQ(s.lines[2].y, 500100.5);
  EXPECT_EQ(s.lines[2].x, 4400200.25);
  // Key names ignore case, so "f3" is F1 + 2.
  EXPECT_EQ(s.lines[5].number, key::F1 + 2);
  EXPECT_EQ(s.lines[6].number, key::Numpad0 + 5);
  EXPECT_TRUE(s.lines[7].yes);
  // Spaces at the ends are trimmed; spaces inside are kept.
  EXPECT_EQ(s.lines[8].text, "12 ve 5");
  EXPECT_EQ(s.lines[10].text, "/tmp/a b.tin");
  EXPECT_EQ(s.lines[11].control, "EdMunAr");
  EXPECT_EQ(s.lines[11].text, "0.5");
  EXPECT_EQ(s.lines[12].text, "draw");
  // A trailing "\r" is dropped before parsing.
  EXPECT_EQ(s.lines[13].kind, ScriptLine::Kind::Save);
}

TEST(Script, LinesThatMakeNoSenseNameTheirLine) {
  const char* bad[] = {"click 1",      "click 1,5 2", "command abc", "key Hyper", "answer maybe",
                       "dialog close", "window 0 10", "frobnicate",  "file",      "cancel now",
                       "set",          "key F13",     "key Numpad10"};
  for (const char* line : bad) {
    const ParsedScript s = ParseScript(std::string("command 14401\n\n") + line + "\n");
    ASSERT_TRUE(s.error) << line;
    EXPECT_EQ(s.error->lineNumber, 3) << line;
  }
}

TEST(Script, InputThatDoesNotFitTheWaitNamesTheLine) {
  ScriptedSession t("command 14401\ninput 12\n");
  t.session.commands.SetHandler(14401, [](Session& s) {
    WaitCommandInput(s);
    EndCommand(s);
  });
  EXPECT_FALSE(RunScript(t.session, t.port, t.transcript, {}));
  // The command ends before the error line, because WaitCommandInput throws on the mismatched
  // input.
  EXPECT_EQ(t.Transcript(),
            "command: 14401\nend: 14401\n"
            "error: satır 2: program bir tıklama veya tuş bekliyor, betikte 'input' var\n");
}

TEST(Script, TopLevelLinesWithoutAWaitingCommandFail) {
  ScriptedSession t("window 640 480\nclick 1 2\n");
  EXPECT_FALSE(RunScript(t.session, t.port, t.transcript, {}));
  EXPECT_EQ(t.port.WindowWidth(), 640);
  EXPECT_EQ(t.Transcript(), "error: satır 2: bu girdiyi bekleyen komut yok\n");
}

// A command without a handler refuses the whole script before anything
// runs, as an unknown number does.
TEST(Script, ACommandWithoutAHandlerRefusesTheScript) {
  const struct {
    const char* number;
    const char* error;
  } cases[] = {
      {"17777", "error: satır 2: bu komut çalıştırılamıyor: 17777\n"},
      {"17778", "error: satır 2: bilinmeyen komut: 17778\n"},
  };
  for (const auto& c : cases) {
    ScriptedSession t(std::string("command 19111\ncommand ") + c.number + "\n");
    t.session.commands.Register(17777, "&Yapılmadı", {});
    EXPECT_FALSE(RunScript(t.session, t.port, t.transcript, {})) << c.number;
    EXPECT_EQ(t.Transcript(), c.error) << c.number;
  }
}

TEST(Script, SaveWithoutAProjectFails) {
  ScriptedSession t("save\n");
  EXPECT_FALSE(RunScript(t.session, t.port, t.transcript, {}));
  EXPECT_EQ(t.Transcript(), "error: satır 1: Açık proje yok\n");
}

TEST(Script, DialogSetsNamedControlsAndRefusesUnknownOnes) {
  ScriptedSession t("set EdMunAr 0.5\ndialog draw\nset Nothing 1\ndialog ok\n");
  DialogValues values = {{"EdMunAr", "1"}, {"EdBasZ", "100"}};
  EXPECT_EQ(t.port.RunDialog("TVarnParDlgfrm", values), DialogButton::Draw);
  EXPECT_EQ(values[0].second, "0.5");
  EXPECT_EQ(values[1].second, "100");
  // The second dialog meets "set Nothing", a control it does not have, and throws InputClosed.
  EXPECT_THROW(t.port.RunDialog("TVarnParDlgfrm", values), InputClosed);
}

TEST(Script, FileDialogsAndConfirmBoxes) {
  ScriptedSession t("file /tmp/x.tin\ncancel\nanswer no\n");
  EXPECT_EQ(t.port.SaveFile("Kaydet", "Tin Formatı (*.tin)|*.tin", ""), "/tmp/x.tin");
  EXPECT_EQ(t.port.OpenFile("Aç", "", ""), std::nullopt);
  EXPECT_FALSE(ConfirmDialog(t.session, "Emin misiniz ?"));
  // A "no" answer is written to the transcript as "H".
  EXPECT_EQ(t.Transcript(),
            "file: Kaydet -> /tmp/x.tin\nfile: Aç -> (iptal)\nquestion: Emin misiniz ? -> H\n");
}

}  // namespace
}  // namespace varn
