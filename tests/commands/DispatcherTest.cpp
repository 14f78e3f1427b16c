/*
 * Drives the command dispatcher through scripted sessions. Each test gives a ScriptedSession a
 * script of input events, binds handlers to command numbers and calls SelectCommand or
 * WriteEdCommand. It then compares the recorded transcript and the CommandState fields
 * CurrentCommand, RunningCommand and LastCommand. PickUntilEsc, whose prompt and EndCommand call
 * give the "prompt:" and "end:" lines, is reused across tests. Together the tests fix the order of
 * transcript lines, what a second number does while a command waits, how exceptions become
 * messages and what running out of script leaves behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ScriptedSession.h"
#include "base/ArithmeticError.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"

namespace varn {
namespace {

using testing::ScriptedSession;

// A command shaped like the program's: prompt, then picks until Esc or the
// right button.
void PickUntilEsc(Session& s) {
  // The text ShowPrompt returns is kept in SavedPrompt; the first test expects it to be empty
  // again once EndCommand has run.
  s.command.SavedPrompt = ShowPrompt(s, "TEST > Bir nokta seçiniz..");
  SetPickCursor(s);
  for (;;) {
    // Each call takes the next scripted event. The switch and "son" tests below expect a "command"
    // event or "son" to leave this wait without ever returning here.
    const InputEvent e = WaitCommandInput(s);
    // Only a right click or key code 0x1B, the ASCII Escape, leaves the loop; clicks and moves
    // just go round again.
    if (e.kind == InputEvent::Kind::RightClick ||
        (e.kind == InputEvent::Kind::Key && e.key == 0x1B)) {
      break;
    }
  }
  // Per the first test, EndCommand writes the "end:" line, moves the number into LastCommand and
  // sets CurrentCommand and RunningCommand back to 0.
  EndCommand(s);
}

TEST(Dispatcher, CommandRunsUntilEscAndEnds) {
  // One click and one move are consumed without effect, then Esc ends the loop, so the transcript
  // has a single prompt and a single end.
  ScriptedSession t("click 10 20\nmove 11 21\nkey Esc\n");
  t.session.commands.SetHandler(14401, PickUntilEsc);
  SelectCommand(t.session, 14401);
  EXPECT_EQ(t.Transcript(), "command: 14401\nprompt: TEST > Bir nokta seçiniz..\nend: 14401\n");
  const CommandState& c = t.session.command;
  EXPECT_EQ(c.CurrentCommand, 0);
  EXPECT_EQ(c.RunningCommand, 0);
  EXPECT_EQ(c.LastCommand, 14401);
  EXPECT_EQ(c.SavedPrompt, "");
  EXPECT_EQ(t.port.WindowsCursor(), 5);  // the pick box stays until a window resets it
}

TEST(Dispatcher, SelectingTheRunningCommandChangesNothing) {
  // "command 14401" arrives while 14401 itself is waiting. The transcript still has one "command:"
  // line, so reselecting the running number neither restarts it nor ends it; the click is ignored
  // and the right click ends it.
  ScriptedSession t("command 14401\nclick 1 2\nrclick 0 0\n");
  t.session.commands.SetHandler(14401, PickUntilEsc);
  SelectCommand(t.session, 14401);
  EXPECT_EQ(t.Transcript(), "command: 14401\nprompt: TEST > Bir nokta seçiniz..\nend: 14401\n");
}

TEST(Dispatcher, SwitchWhileWaitingStartsTheNextWithoutIdleOrEnd) {
  // After one click, the number 14402 arrives while 14401 is still waiting in its loop.
  ScriptedSession t("click 1 2\ncommand 14402\n");
  t.session.commands.SetHandler(14401, PickUntilEsc);
  CommandState seen;
  t.session.commands.SetHandler(14402, [&](Session& s) {
    // The copy shows the state the new handler sees before its own EndCommand: itself as current
    // and running, and LastCommand still 0.
    seen = s.command;
    EndCommand(s);
  });
  SelectCommand(t.session, 14401);

  EXPECT_EQ(seen.CurrentCommand, 14402);
  EXPECT_EQ(seen.RunningCommand, 14402);
  EXPECT_EQ(seen.LastCommand, 0) << "the switch must not count as an end";
  // There is no "end: 14401" line, and no InputClosed although the script is used up, so 14401's
  // wait never returned to its loop.
  EXPECT_EQ(t.Transcript(),
            "command: 14401\nprompt: TEST > Bir nokta seçiniz..\ncommand: 14402\nend: 14402\n");
  EXPECT_EQ(t.session.command.LastCommand, 14402);
}

TEST(Dispatcher, ChainedFollowUpRunsNext) {
  ScriptedSession t;
  // SelectCommand called from inside a handler starts 14504 right after 14501. Only 14504 gets an
  // end line, and 14501 gets none of its own.
  t.session.commands.SetHandler(14501, [](Session& s) { SelectCommand(s, 14504); });
  t.session.commands.SetHandler(14504, [](Session& s) { EndCommand(s); });
  SelectCommand(t.session, 14501);
  EXPECT_EQ(t.Transcript(), "command: 14501\ncommand: 14504\nend: 14504\n");
}

TEST(Dispatcher, NumberWithoutHandlerEndsInsteadOfRepeating) {
  ScriptedSession t;
  // 11211 has no handler, yet it is still logged, ended at once and recorded in LastCommand.
  SelectCommand(t.session, 11211);
  EXPECT_EQ(t.Transcript(), "command: 11211\nend: 11211\n");
  EXPECT_EQ(t.session.command.CurrentCommand, 0);
  EXPECT_EQ(t.session.command.LastCommand, 11211);
}

TEST(Dispatcher, KeywordsWhileIdle) {
  ScriptedSession t;
  WriteEdCommand(t.session, "ALLREDRAW");
  WriteEdCommand(t.session, "REDRAW");
  WriteEdCommand(t.session, "SECREDRAW");
  WriteEdCommand(t.session, "SECREDRAWILK");
  WriteEdCommand(t.session, "UNDOPOP");
  WriteEdCommand(t.session, "");
  // Only three of the six texts leave a line. SECREDRAWILK, UNDOPOP and the empty text print
  // nothing and start no command.
  EXPECT_EQ(t.Transcript(), "redraw: all\nredraw: active\nredraw: overlay\n");
  EXPECT_EQ(t.session.command.CurrentCommand, 0);
}

TEST(Dispatcher, NumbersOutsideTheCommandRangeNeverDispatch) {
  // 5 and 9999 are below the numbers dispatched elsewhere, 20000 is above them, and -14401 is
  // negative. None of them reaches its handler or the transcript, and RunningCommand stays 0.
  for (int number : {5, 9999, 20000, -14401}) {
    ScriptedSession t;
    // Registering the number with a name does not change the outcome; the handler fails the test
    // if it is ever called.
    t.session.commands.Register(number, "x", [](Session&) { FAIL() << "dispatched"; });
    SelectCommand(t.session, number);
    EXPECT_EQ(t.Transcript(), "") << number;
    EXPECT_EQ(t.session.command.RunningCommand, 0);
  }
}

TEST(Dispatcher, TextWrittenWhileACommandRunsStartsNoSecondDispatcher) {
  ScriptedSession t("key Esc\n");
  int runs = 0;
  t.session.commands.SetHandler(14401, [&](Session& s) {
    ++runs;
    // Both texts are written while 14401 runs. The active redraw still appears, and runs staying
    // at 1 shows that no second dispatch of 14401 was started.
    WriteEdCommand(s, "UNDOPOP");
    WriteEdCommand(s, "REDRAW");
    PickUntilEsc(s);
  });
  SelectCommand(t.session, 14401);
  EXPECT_EQ(runs, 1);
  EXPECT_NE(t.Transcript().find("redraw: active\n"), std::string::npos);
}

// "son" abandons the waiting command: its loop leaves, nothing ends it and
// nothing runs after it.
TEST(Dispatcher, SonAbandonsTheWaitingCommand) {
  ScriptedSession t("move 1 1\n");
  bool returned = false;
  t.session.commands.SetHandler(14401, [&](Session& s) {
    s.command.SavedPrompt = ShowPrompt(s, "BEKLE");
    // "son" is written after the prompt and before the wait. The wait then never hands control
    // back, so returned stays false.
    WriteEdCommand(s, "son");
    WaitCommandInput(s);
    returned = true;
  });
  SelectCommand(t.session, 14401);
  EXPECT_FALSE(returned);
  EXPECT_EQ(t.session.command.CurrentCommand, 0);
  EXPECT_EQ(t.session.command.RunningCommand, 0);
  // Abandoning differs from ending: LastCommand stays 0 and no end line is written, yet the cursor
  // goes back to kDefaultCursor.
  EXPECT_EQ(t.session.command.LastCommand, 0);
  EXPECT_EQ(t.port.WindowsCursor(), kDefaultCursor);
  EXPECT_EQ(t.Transcript(), "command: 14401\nprompt: BEKLE\n");

  // The dispatcher is free again.
  SelectCommand(t.session, 11211);
  // LastCommand taking 11211 shows that a new number is dispatched and ended normally right after
  // the abandon.
  EXPECT_EQ(t.session.command.LastCommand, 11211);
}

// ArithmeticError ends the command with no message line. Every other thrown type listed, including
// an int, gives the fixed Invalid Operation message. In all cases the command still ends, its
// state fields return to 0 and it lands in LastCommand.
TEST(Dispatcher, ExceptionGuard) {
  struct Case {
    std::function<void()> raise;
    const char* shown;
  } cases[] = {
      {[] { throw ArithmeticError("overflow"); }, ""},
      // A range error of the library is no arithmetic of ours: a fault.
      {[] { throw std::range_error("wstring_convert"); }, "message: Invalid Operation !\n"},
      // A table index outside its table is a fault of the program.
      {[] { throw std::out_of_range("index"); }, "message: Invalid Operation !\n"},
      {[] { throw std::runtime_error("x"); }, "message: Invalid Operation !\n"},
      {[] { throw 42; }, "message: Invalid Operation !\n"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    // The lambda captures c by reference, which holds because it is only called within this
    // iteration's SelectCommand.
    t.session.commands.SetHandler(14406, [&](Session&) { c.raise(); });
    SelectCommand(t.session, 14406);
    EXPECT_EQ(t.Transcript(), std::string("command: 14406\n") + c.shown + "end: 14406\n");
    EXPECT_EQ(t.session.command.CurrentCommand, 0);
    EXPECT_EQ(t.session.command.RunningCommand, 0);
    EXPECT_EQ(t.session.command.LastCommand, 14406);
  }
}

TEST(Dispatcher, ExhaustedInputEndsTheCommandAndReachesTheCaller) {
  // The script has one click and no Esc, so the second wait finds no input and InputClosed leaves
  // SelectCommand.
  ScriptedSession t("click 1 1\n");
  t.session.commands.SetHandler(14401, PickUntilEsc);
  EXPECT_THROW(SelectCommand(t.session, 14401), InputClosed);
  // Even with the exception passing through, both state fields are back at 0.
  EXPECT_EQ(t.session.command.RunningCommand, 0);
  EXPECT_EQ(t.session.command.CurrentCommand, 0);
}

TEST(Dispatcher, EndViewOperationResetsTheViewState) {
  ScriptedSession t;
  // A nonzero view operation and a non-default cursor are set first so that both resets can be
  // seen.
  t.session.command.ViewOperation = 10120;
  SetWindowsCursor(t.session, 17);
  EndViewOperation(t.session);
  EXPECT_EQ(t.session.command.ViewOperation, 0);
  EXPECT_EQ(t.port.WindowsCursor(), kDefaultCursor);
}

}  // namespace
}  // namespace varn
