/*
 * Drives the view commands through scripted sessions and compares their transcripts with the view
 * ranges each should show. Each ViewSession first shows the whole project and registers a helper
 * command that waits for one pick. That helper lets tests check that a view operation can run
 * while a command waits, and that control and the prompt go back to it afterwards. Script clicks
 * give Y before X. In a view the pixel column grows with Y from the left, and row 800 is the X
 * minimum, so the full-view click at (500000, 4400000) reports pixel 0 800.
 */
#include "commands/ViewCommands.h"

#include <gtest/gtest.h>

#include "ScriptedSession.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"

namespace varn {
namespace {

// 1000 m by 400 m shown whole in the script's 1000 x 800 window: one pixel
// to the metre, anchored at (500000, 4400000).
constexpr ProjectLimits kLimits{
    .FullXMin = 4400000, .FullYMin = 500000, .FullXMax = 4400400, .FullYMax = 501000};

// Scripts select this number with command 19001 to start the helper, either before or in the
// middle of a view operation.
constexpr int kWaitsForOnePick = 19001;

// A command that waits for one pick and reports its pixel.
void WaitForOnePick(Session& session) {
  // The prompt is kept in SavedPrompt so that, when a view operation started during the wait ends,
  // the transcript shows it again before the pick is read.
  session.command.SavedPrompt = ShowPrompt(session, "Nokta seçiniz..");
  SetPickCursor(session);
  // View commands selected during this wait run and return here, and their own clicks are not
  // delivered as this command's pick.
  const InputEvent pick = WaitCommandInput(session);
  session.port.Message("pick " + std::to_string(pick.px) + " " + std::to_string(pick.py));
  EndCommand(session);
}

struct ViewSession : testing::ScriptedSession {
  explicit ViewSession(const std::string& script) : ScriptedSession(script) {
    // Every test starts from Y 500000..501000 and X 4400000..4400800, at one metre a pixel.
    port.SetView(kLimits, 1);
    session.commands.Register(kWaitsForOnePick, "test", WaitForOnePick);
  }
};

constexpr char kZoomFirst[] =
    "prompt: BÜYÜT > Cursor ı Çerçevenin İLK noktasına getirip.Enter e basınız.\n";
constexpr char kZoomSecond[] =
    "prompt: BÜYÜT > Cursor ı Çerçevenin İKİNCİ noktasına getirip.Enter e basınız.\n";

TEST(ViewCommands, ZoomWindowRunsUntilEscAndKeepsEachViewInTheHistory) {
  ViewSession s(
      "click 500100 4400100\n"
      "click 500300 4400200\n"
      "click 500100 4400100\n"
      "click 500100.001 4400100\n"  // the same pixel: ignored
      "click 500200 4400150\n"
      "key Esc\n");
  SelectCommand(s.session, kZoomWindow);
  // Each window keeps the 1000 x 800 shape by lengthening the short side from its lower corner.
  // The first picks span 200 m of Y and 100 m of X, so X becomes 200 x 0.8 = 160 m,
  // 4400100..4400260. The fourth click is 0.001 m from the third, under the 0.2 m of one pixel at
  // that zoom, so the fifth click closes the second window.
  EXPECT_EQ(s.Transcript(), std::string("command: 10201\n") + kZoomFirst + kZoomSecond +
                                "view: Y 500100.000..500300.000 X 4400100.000..4400260.000\n" +
                                kZoomFirst + kZoomSecond +
                                "view: Y 500100.000..500200.000 X 4400100.000..4400180.000\n" +
                                kZoomFirst + "end: 10201\n");
  // One entry for each window zoomed; Esc adds none.
  EXPECT_EQ(s.session.viewHistory.HistoryCount(), 2u);
  EXPECT_EQ(s.session.command.ViewOperation, 0);
  EXPECT_EQ(s.session.command.CurrentCommand, 0);
}

TEST(ViewCommands, AViewOperationPassesThroughAWaitingCommand) {
  ViewSession s(
      "command 10201\n"
      "click 500000 4400000\n"
      "click 500500 4400400\n"
      "rclick 0 0\n"
      "click 500250 4400200\n");
  SelectCommand(s.session, kWaitsForOnePick);
  const std::string t = s.Transcript();
  // The right click ends the zoom and the helper's prompt returns. In the zoomed view, 0.5 m a
  // pixel, the last click maps to column 250 / 0.5 = 500 and row 800 - 200 / 0.5 = 400.
  EXPECT_EQ(t, std::string("command: 19001\nprompt: Nokta seçiniz..\n") + kZoomFirst + kZoomSecond +
                   "view: Y 500000.000..500500.000 X 4400000.000..4400400.000\n" + kZoomFirst +
                   "prompt: Nokta seçiniz..\nmessage: pick 500 400\nend: 19001\n");
  EXPECT_EQ(s.session.command.ViewOperation, 0);
}

TEST(ViewCommands, AnotherCommandEndsTheViewOperationAndRuns) {
  ViewSession s(
      "click 500100 4400100\n"
      "command 19001\n"
      "click 500000 4400000\n");
  // The pan takes its first point, then selecting 19001 drops it, and the view stays full.
  SelectCommand(s.session, kPanTwoPoints);
  EXPECT_NE(s.Transcript().find("command: 19001\n"), std::string::npos) << s.Transcript();
  EXPECT_NE(s.Transcript().find("message: pick 0 800\nend: 19001\n"), std::string::npos);
  EXPECT_EQ(s.session.command.ViewOperation, 0);
}

TEST(ViewCommands, PanByTwoPoints) {
  ViewSession s(
      "click 500100 4400100\n"
      "click 500150 4400120\n"
      "key Esc\n");
  SelectCommand(s.session, kPanTwoPoints);
  // The view moves by the first point minus the second, -50 m in Y and -20 m in X.
  EXPECT_NE(s.Transcript().find("view: Y 499950.000..500950.000 X 4399980.000..4400780.000\n"),
            std::string::npos)
      << s.Transcript();
}

TEST(ViewCommands, DynamicZoomInOutAndPanAboutTheClick) {
  const struct {
    int number;
    const char* view;
  } cases[] = {
      {kDynamicZoomIn, "view: Y 500000.000..500500.000 X 4400000.000..4400400.000\n"},
      {kDynamicZoomOut, "view: Y 499250.000..501250.000 X 4399400.000..4401000.000\n"},
      {kDynamicPan, "view: Y 499750.000..500750.000 X 4399800.000..4400600.000\n"},
  };
  // Each case starts from the full view and clicks (500250, 4400200). Zoom in halves the view to
  // 500 x 400 m about that point, zoom out doubles it to 2000 x 1600 m, and pan keeps the size and
  // only recentres. The right click then ends the command.
  for (const auto& c : cases) {
    ViewSession s("click 500250 4400200\nrclick 0 0\n");
    SelectCommand(s.session, c.number);
    EXPECT_NE(s.Transcript().find(c.view), std::string::npos) << c.number << "\n" << s.Transcript();
    // Each of these one-click operations keeps one history entry.
    EXPECT_EQ(s.session.viewHistory.HistoryCount(), 1u);
  }
}

TEST(ViewCommands, ContinuousOperationsDragAfterAPickAndKeepNoHistory) {
  ViewSession zoom("move 500500 4400200\nclick 500500 4400200\nmove 500500 4400300\nkey Esc\n");
  SelectCommand(zoom.session, kContinuousZoom);
  // Only the move after the pick changes the view, so view: appears exactly once; the move before
  // the pick shows nothing.
  EXPECT_EQ(zoom.Transcript().find("view:"), zoom.Transcript().rfind("view:")) << zoom.Transcript();
  EXPECT_NE(zoom.Transcript().find("view:"), std::string::npos);

  ViewSession pan("click 500500 4400200\nmove 500600 4400200\nkey Esc\n");
  SelectCommand(pan.session, kContinuousPan);
  // Dragging 100 m along Y shifts Y by -100 m and leaves X as it was.
  EXPECT_NE(pan.Transcript().find("view: Y 499900.000..500900.000 X 4400000.000..4400800.000\n"),
            std::string::npos)
      << pan.Transcript();
  // Continuous pans leave the history empty.
  EXPECT_EQ(pan.session.viewHistory.HistoryCount(), 0u);
}

TEST(ViewCommands, PreviousViewStepsBackAndFullViewIsNotKept) {
  ViewSession s(
      "click 500000 4400000\nclick 500500 4400400\n"
      "click 500000 4400000\nclick 500250 4400200\n"
      "key Esc\n");
  SelectCommand(s.session, kZoomWindow);
  FullView(s.session);
  // Two zoom windows gave two entries, and FullView showed the full view without adding one.
  EXPECT_EQ(s.session.viewHistory.HistoryCount(), 2u);
  PreviousView(s.session);
  PreviousView(s.session);
  const std::string t = s.Transcript();
  const std::string tail = t.substr(t.find("end: 10201\n"));
  // After the zoom command's end comes the FullView line, then one line for each PreviousView. The
  // first shows the full view again and the second shows the first zoom window.
  EXPECT_EQ(tail,
            "end: 10201\n"
            "view: Y 500000.000..501000.000 X 4400000.000..4400800.000\n"
            "view: Y 500000.000..501000.000 X 4400000.000..4400800.000\n"
            "view: Y 500000.000..500500.000 X 4400000.000..4400400.000\n");
}

}  // namespace
}  // namespace varn
