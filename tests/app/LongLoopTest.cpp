// A long loop on the user-interface thread (a contour run, a TIN cancel, a
// redraw) polls for Esc; what the windows receive meanwhile may neither
// redraw from the tables the loop has half changed nor start anything.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "FakeBoxes.h"
#include "SampleCopy.h"
#include "app/GraphicsWindow.h"
#include "app/MainWindow.h"
#include "app/WindowList.h"
#include "commands/Dispatcher.h"
#include "dialogs/LoopInputFilter.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// Counts what reaches it.
class Recorder : public QWidget {
 public:
  std::vector<QEvent::Type> received;

 protected:
  bool event(QEvent* event) override {
    if (event->isInputEvent()) received.push_back(event->type());
    return QWidget::event(event);
  }
};

void PostKey(QWidget& to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QCoreApplication::postEvent(&to, new QKeyEvent(QEvent::KeyPress, key, modifiers));
  QCoreApplication::postEvent(&to, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

void PostClick(QWidget& to, Qt::MouseButton button) {
  const QPoint at(to.width() / 2, to.height() / 2);
  const QPointF global = to.mapToGlobal(QPointF(at));
  QCoreApplication::postEvent(&to, new QMouseEvent(QEvent::MouseButtonPress, at, global, button,
                                                   button, Qt::NoModifier));
  QCoreApplication::postEvent(&to, new QMouseEvent(QEvent::MouseButtonRelease, at, global, button,
                                                   Qt::NoButton, Qt::NoModifier));
}

TEST(LoopInputFilter, EscAndTheRightButtonCancelOtherInputComesAfterTheLoop) {
  const struct {
    const char* what;
    std::function<void(QWidget&)> post;
    QEvent::Type press;
    bool cancel;
  } cases[] = {
      {"a letter", [](QWidget& w) { PostKey(w, Qt::Key_A); }, QEvent::KeyPress, false},
      {"Ctrl+Z", [](QWidget& w) { PostKey(w, Qt::Key_Z, Qt::ControlModifier); }, QEvent::KeyPress,
       false},
      {"Esc", [](QWidget& w) { PostKey(w, Qt::Key_Escape); }, QEvent::KeyPress, true},
      {"the left button", [](QWidget& w) { PostClick(w, Qt::LeftButton); },
       QEvent::MouseButtonPress, false},
      {"the middle button", [](QWidget& w) { PostClick(w, Qt::MiddleButton); },
       QEvent::MouseButtonPress, false},
      {"the right button", [](QWidget& w) { PostClick(w, Qt::RightButton); },
       QEvent::MouseButtonPress, true},
      {"the wheel",
       [](QWidget& w) {
         QCoreApplication::postEvent(
             &w, new QWheelEvent(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(),
                                 QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                 false));
       },
       QEvent::Wheel, false},
  };
  for (const auto& c : cases) {
    Recorder target;
    Recorder stopButton;
    target.resize(40, 30);
    stopButton.resize(40, 30);
    c.post(target);
    c.post(stopButton);
    EXPECT_EQ(PollLoopEvents(&stopButton), c.cancel) << c.what;
    EXPECT_EQ(PollLoopEvents(), false) << c.what << " is not taken twice";
    EXPECT_TRUE(target.received.empty()) << c.what;
    EXPECT_FALSE(stopButton.received.empty()) << c.what << " reaches the widget let through";
    QCoreApplication::processEvents();
    EXPECT_EQ(std::ranges::count(target.received, c.press), c.cancel ? 0 : 1)
        << c.what << (c.cancel ? " is taken by the loop" : " comes once the loop is over");
  }
}

TEST(LoopInputFilter, TimersWaitForTheEndOfTheLoop) {
  int fired = 0;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
  timer.start(0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(PollLoopEvents());
  EXPECT_EQ(fired, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(fired, 1);
}

// The editor on a private copy of the sample, every box answered by the test.
struct LongLoop : ::testing::Test {
  test::SampleCopy sample;
  TVarnMDIFrm window;
  test::FakeBoxes boxes;

  LongLoop() {
    boxes.Install(window.port());
    window.resize(1000, 700);
    window.show();
    window.OpenProcedure(sample.Project());
    Settle();
  }
  ~LongLoop() override {
    window.session().project.ProjectChanged = false;
    window.close();
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  TGlgraff& Graphics() { return *window.windows().At(0); }
  QImage Shown(const QSize& size) { return Graphics().Picture().copy(QRect(QPoint(), size)); }

  // A command of the editor replaced by `loop`, which runs as commands do.
  void RunAsCommand(int number, std::function<void(Session&)> loop) {
    window.session().commands.SetHandler(number, [loop = std::move(loop)](Session& s) {
      loop(s);
      EndCommand(s);
    });
    SelectCommand(window.session(), number);
  }
};

constexpr int kLoopCommand = 14503;  // "&Polinom", whose run is replaced

// While the loop has the lines taken out of their table, the window is
// resized and Ctrl+Shift+Z is pressed on it; both arrive while the loop polls.
// The picture stays as it was until the loop is over, then the window draws
// once at its new size from the whole tables, and the key's command runs.
TEST_F(LongLoop, AResizeAndACommandKeyWaitForTheLoop) {
  Session& session = window.session();
  TGlgraff& graphics = Graphics();
  QWidget& frame = *graphics.parentWidget();
  frame.showNormal();
  frame.resize(500, 400);
  Settle();
  ASSERT_GT(session.project.LineTable.Records().size(), 0u);
  const QSize before = graphics.size();
  const std::optional<int> redo = session.commands.NumberOfKey("Ctrl+Shift+Z");
  ASSERT_TRUE(redo);
  bool redoRan = false;
  session.commands.SetHandler(*redo, [&](Session& s) {
    redoRan = true;
    EndCommand(s);
  });
  bool pictureKept = true;
  int polls = 0;
  RunAsCommand(kLoopCommand, [&](Session& s) {
    const QImage shown = Shown(before);
    auto lines = std::exchange(s.project.LineTable, decltype(s.project.LineTable){1000});
    QMetaObject::invokeMethod(
        &frame, [&frame] { frame.resize(700, 520); }, Qt::QueuedConnection);
    PostKey(graphics, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    for (; polls < 20; ++polls) {
      EXPECT_FALSE(s.port.CancelRequested());
      pictureKept = pictureKept && Shown(before) == shown;
    }
    EXPECT_FALSE(redoRan) << "nothing started during the loop";
    s.project.LineTable = std::move(lines);
  });
  EXPECT_GT(graphics.width(), before.width()) << "the resize came during the loop";
  EXPECT_TRUE(pictureKept) << "nothing was drawn while the lines were out of their table";

  Settle();
  const QRect client(QPoint(), graphics.size());
  EXPECT_EQ(graphics.View().ClientWidth, graphics.width());
  const QImage afterLoop = graphics.Picture().copy(client);
  graphics.FullRedraw();
  EXPECT_EQ(afterLoop, graphics.Picture().copy(client)) << "the redraw after the loop";
  EXPECT_TRUE(QTest::qWaitFor([&] { return redoRan; })) << "the key's command after the loop";
}

// A window resized while it is drawn keeps the view it is drawn with; the
// new size comes with one redraw after the drawing.
TEST_F(LongLoop, AResizeDuringADrawingIsTakenAfterIt) {
  TGlgraff& graphics = Graphics();
  QWidget& frame = *graphics.parentWidget();
  frame.showNormal();
  frame.resize(500, 400);
  Settle();
  const int before = graphics.View().ClientWidth;
  // Arrives at the drawing's first poll for Esc.
  QMetaObject::invokeMethod(
      &frame, [&frame] { frame.resize(700, 520); }, Qt::QueuedConnection);
  graphics.FullRedraw();
  ASSERT_GT(graphics.width(), before) << "the resize came during the drawing";
  EXPECT_EQ(graphics.View().ClientWidth, before);
  Settle();
  EXPECT_EQ(graphics.View().ClientWidth, graphics.width());
  const QRect client(QPoint(), graphics.size());
  const QImage afterDrawing = graphics.Picture().copy(client);
  graphics.FullRedraw();
  EXPECT_EQ(afterDrawing, graphics.Picture().copy(client));
}

// Esc pressed on the plan during a contour run ends the run with the
// program's message, as it does in a drawing.
TEST_F(LongLoop, EscEndsAContourRunWithItsMessage) {
  window.port().RegisterDialog("TVarnParDlgfrm", [this](DialogValues&) {
    // Pressed once the run has begun: the dialog is the last step before it.
    PostKey(Graphics(), Qt::Key_Escape);
    return DialogButton::Ok;
  });
  boxes.answers = {true, true};
  SelectCommand(window.session(), kLoopCommand);
  Settle();
  const std::string interrupted(TerrainMessage(Terrain::kRunInterrupted));
  EXPECT_NE(std::ranges::find(boxes.told, interrupted), boxes.told.end())
      << "messages: " << ::testing::PrintToString(boxes.told);
  EXPECT_EQ(window.session().command.RunningCommand, 0);
}

}  // namespace
}  // namespace varn
