/*
 * Tests the GUI port that stands between commands and windows. A nested wait returns the input it
 * is delivered, or throws InputClosed once the port is closed. A poll reports Esc or a right click
 * pressed on a window exactly once. A one-key status question, dialogs run by name, boxes routed
 * to hooks and a waiting command superseded by another are each checked. Input comes from
 * zero-delay timers, so it arrives while the port's nested loop is already running.
 */
#include "app/GuiPort.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "FakeBoxes.h"
#include "commands/Dispatcher.h"
#include "commands/Session.h"
#include "port/Keys.h"

namespace varn {
namespace {

using Kind = InputEvent::Kind;

InputEvent Key(int code) {
  return InputEvent{.kind = Kind::Key, .key = code};
}

// Hands `event` to the port once its nested loop runs.
void DeliverSoon(GuiPort& port, InputEvent event) {
  // The event is copied into the lambda while the port is captured by reference, so the port must
  // outlive the timer, which fires inside the wait or question that follows.
  QTimer::singleShot(0, [&port, event] {
    // Fails the test if the event arrives when nothing waits, since the port would then drop it.
    ASSERT_TRUE(port.Waiting());
    port.Deliver(event);
  });
}

TEST(GuiPortTest, WaitInputReturnsWhatTheWindowDelivers) {
  GuiPort port;
  DeliverSoon(port, InputEvent{.kind = Kind::Pick, .y = 12.5, .x = 7.25, .px = 3, .py = 4});
  const InputEvent event = port.WaitInput();
  EXPECT_EQ(event.kind, Kind::Pick);
  EXPECT_EQ(event.y, 12.5);
  EXPECT_EQ(event.x, 7.25);
  EXPECT_FALSE(port.Waiting());
}

// A long loop's poll reports Esc and the right button pressed on a window
// once; delivered input nobody waits for is dropped.
TEST(GuiPortTest, APollReportsEscAndTheRightButtonOnce) {
  GuiPort port;
  QWidget window;
  // Delivered while no wait runs, these two are dropped, so the poll below finds nothing.
  port.Deliver(Key(key::Esc));
  port.Deliver(InputEvent{.kind = Kind::RightClick});
  EXPECT_FALSE(port.CancelRequested());
  // The key is posted, not sent, so the poll has to process queued window events to see it.
  QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
  EXPECT_TRUE(port.CancelRequested());
  // A second poll finds nothing, because the first one consumed the Esc.
  EXPECT_FALSE(port.CancelRequested());
  QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1),
                                                       QPointF(1, 1), Qt::RightButton,
                                                       Qt::RightButton, Qt::NoModifier));
  EXPECT_TRUE(port.CancelRequested());
  // Return is not a cancel key.
  QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
  EXPECT_FALSE(port.CancelRequested());
}

TEST(GuiPortTest, ClosingEndsAWaitWithInputClosed) {
  GuiPort port;
  QTimer::singleShot(0, [&port] { port.Close(); });
  EXPECT_THROW(port.WaitInput(), InputClosed);
  // Once closed, the port stays closed: a second wait throws as well.
  EXPECT_THROW(port.WaitInput(), InputClosed);
}

TEST(GuiPortTest, StatusQuestionFollowsTheKeyTableAndDropsOtherInput) {
  // In the fifth case Q and the move are dropped and keypad 0 answers H; in the sixth F1 is
  // dropped and the digit 1 answers E.
  const struct {
    std::vector<InputEvent> input;
    char answer;
  } cases[] = {
      {{Key(key::Enter)}, 'E'},
      {{Key(key::Esc)}, 'H'},
      {{InputEvent{.kind = Kind::Pick}}, 'E'},
      {{InputEvent{.kind = Kind::RightClick}}, 'H'},
      {{Key(key::LetterA + ('Q' - 'A')), InputEvent{.kind = Kind::Move}, Key(key::Numpad0)}, 'H'},
      {{Key(key::F1), Key(key::Digit0 + 1)}, 'E'},
      // A command chosen meanwhile declines the question.
      {{InputEvent{.kind = Kind::Command, .command = 14402}}, 'H'},
  };
  for (const auto& c : cases) {
    // A fresh port for each case, so events left over from one case cannot answer the next.
    GuiPort port;
    QString prompt;
    GuiPort::StatusHooks status;
    status.prompt = [&](const QString& text) { prompt = text; };
    port.SetStatusHooks(status);
    for (const InputEvent& event : c.input) DeliverSoon(port, event);
    // The question goes to the status prompt hook, and the first key from the table decides the
    // letter returned.
    EXPECT_EQ(port.AskStatusQuestion("Silinsin mi (E,1,Ent/H,0,Esc) ?"), c.answer);
    EXPECT_EQ(prompt, "Silinsin mi (E,1,Ent/H,0,Esc) ?");
  }
}

TEST(GuiPortTest, DialogsAreRunByTheirNames) {
  GuiPort port;
  // The registered runner edits the values in place, and its button is what RunDialog returns.
  port.RegisterDialog("TVarnParDlgfrm", [](DialogValues& values) {
    values[0].second = "5.00";
    return DialogButton::Draw;
  });
  DialogValues values = {{"EdMunAr", "1.00"}};
  EXPECT_EQ(port.RunDialog("TVarnParDlgfrm", values), DialogButton::Draw);
  EXPECT_EQ(values[0].second, "5.00");
  // An unregistered name runs nothing and returns Cancel.
  EXPECT_EQ(port.RunDialog("TBilinmeyen", values), DialogButton::Cancel);
}

// A waiting command is replaced by the one selected meanwhile, without being
// ended, and the new one runs at once in the same dispatcher loop.
TEST(GuiPortTest, SelectingAnotherCommandWhileOneWaitsSupersedesIt) {
  GuiPort port;
  Session session(port);
  std::vector<std::string> log;
  // 14401 waits for input; when 14402 is selected meanwhile, the wait does not return, so "14401
  // went on" must never be logged.
  session.commands.SetHandler(14401, [&](Session& s) {
    log.push_back("14401 waits");
    WaitCommandInput(s);
    log.push_back("14401 went on");
    EndCommand(s);
  });
  session.commands.SetHandler(14402, [&](Session& s) {
    log.push_back("14402 runs");
    EndCommand(s);
  });
  // Runs inside 14401's wait: selecting 14402 and delivering its Command event replaces the
  // waiting command.
  QTimer::singleShot(0, [&] {
    // What the main window does for a menu item while a command runs.
    SelectCommand(session, 14402);
    port.Deliver(InputEvent{.kind = Kind::Command, .command = 14402});
  });
  SelectCommand(session, 14401);
  EXPECT_EQ(log, (std::vector<std::string>{"14401 waits", "14402 runs"}));
  // After 14402 ends, it is the last command and none is running.
  EXPECT_EQ(session.command.LastCommand, 14402);
  EXPECT_EQ(session.command.RunningCommand, 0);
  EXPECT_FALSE(port.Waiting());
}

TEST(GuiPortTest, MessagesAndQuestionsGoToTheBoxes) {
  GuiPort port;
  test::FakeBoxes boxes;
  // The single queued Yes answers the confirmation; both the question and the message are
  // recorded.
  boxes.answers = {true};
  boxes.Install(port);
  EXPECT_TRUE(port.ConfirmDialog(" Bilgiler Kaydedilecek mi ?"));
  port.Message("Üçgen Yüklenemedi !");
  EXPECT_EQ(boxes.asked, std::vector<std::string>{" Bilgiler Kaydedilecek mi ?"});
  EXPECT_EQ(boxes.told, std::vector<std::string>{"Üçgen Yüklenemedi !"});
}

}  // namespace
}  // namespace varn
