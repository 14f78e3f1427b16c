// What a new user met first in the editor: the right-button menu switch,
// the redraw after a resize, the window list and the side bar's width.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <deque>
#include <fstream>
#include <functional>
#include <QDir>
#include <QSettings>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBox>

#include "FakeBoxes.h"
#include "SampleCopy.h"
#include "app/GraphicsWindow.h"
#include "app/MainWindow.h"
#include "app/OverviewWindow.h"
#include "app/WindowList.h"
#include "app/StatusPanels.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/TDlgAt.h"
#include "dialogs/TDlgGetString.h"
#include "dialogs/TDlgLimits.h"
#include "app/AppIcon.h"
#include "app/ConfigDirectory.h"
#include "commands/ViewCommands.h"
#include "messages/Catalogues.h"
#include "port/Keys.h"

namespace varn {
namespace {

void SendButton(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                    type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

struct NewUser : ::testing::Test {
  test::SampleCopy sample;
  TVarnMDIFrm window;
  test::FakeBoxes boxes;
  // Set when a popup menu opened; it is closed at once.
  bool popupOpened = false;
  bool watchOver = false;

  NewUser() {
    boxes.Install(window.port());
    window.resize(1000, 700);
    window.show();
    window.OpenProcedure(sample.Project());
    Settle();
  }

  // Lets the first paint draw the plan: a right press during a drawing
  // stops the drawing, which is not what these tests click for.
  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    while (window.windows().Drawing()) QCoreApplication::processEvents();
  }
  ~NewUser() override {
    window.session().project.ProjectChanged = false;
    window.close();
  }

  TGlgraff& Graphics() { return *window.windows().At(0); }

  // Closes the next popup menu that opens (the popup runs its own loop); a
  // popup shows a moment after its loop starts, so the watch looks a few
  // times.
  void WatchForPopup(int looks = 20) {
    watchOver = false;
    QTimer::singleShot(1, &window, [this, looks] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popupOpened = true;
        popup->close();
        watchOver = true;
      } else if (looks > 1) {
        WatchForPopup(looks - 1);
      } else {
        watchOver = true;
      }
    });
  }

  // A right click in the middle of the first graphics window, press and
  // release as separate events the way the window system sends them.
  void RightClick() {
    TGlgraff& graphics = Graphics();
    const QPoint middle(graphics.width() / 2, graphics.height() / 2);
    // A timer event, not a posted call, so that it also reaches a command
    // waiting in its own loop; the release comes once the press has been
    // dealt with, as it does from a hand.
    bool pressed = false;
    QTimer::singleShot(1, &window, [&graphics, middle, &pressed] {
      SendButton(graphics, QEvent::MouseButtonPress, Qt::RightButton, middle);
      pressed = true;
    });
    while (!pressed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle();
    WatchForPopup();
    SendButton(graphics, QEvent::MouseButtonRelease, Qt::RightButton, middle);
    while (!watchOver) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
};

TEST_F(NewUser, TheRightButtonMenuFollowsItsSwitch) {
  RightClick();
  EXPECT_TRUE(popupOpened);
  QAction* item = window.FindAction("Sağ Tuş Menü");
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_FALSE(item->isChecked());
  popupOpened = false;
  RightClick();
  EXPECT_FALSE(popupOpened);
  // The switch is kept for the next start.
  item->trigger();
}

// The right click that ends a dynamic pan ends only the pan.
TEST_F(NewUser, TheRightClickEndingAViewOperationOpensNoPopup) {
  ASSERT_TRUE(window.FindAction("Sağ Tuş Menü")->isChecked());
  window.windows().StartViewOperation(kDynamicPan);
  RightClick();
  Settle();
  EXPECT_EQ(window.session().command.RunningCommand, 0);
  EXPECT_EQ(window.session().command.ViewOperation, 0);
  EXPECT_FALSE(popupOpened);
}

// A resize draws the whole plan again at once, not only its lines and texts
// until the mouse passes over it.
TEST_F(NewUser, AResizeRedrawsTheWholePlan) {
  TGlgraff& graphics = Graphics();
  graphics.parentWidget()->showNormal();
  graphics.parentWidget()->resize(500, 400);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const QRect client(0, 0, graphics.width(), graphics.height());
  const QImage afterResize = graphics.Picture().copy(client);
  graphics.FullRedraw();
  EXPECT_EQ(afterResize, graphics.Picture().copy(client));
}

TEST_F(NewUser, CascadingKeepsTheWindowsLargeAndSteppedDown) {
  window.windows().NewWindow();
  window.windows().NewWindow();
  window.FindAction("&Basamakla")->trigger();
  const QList<QMdiSubWindow*> list = window.findChild<QMdiArea*>()->subWindowList();
  ASSERT_EQ(list.size(), 3);
  const QSize room = window.findChild<QMdiArea*>()->viewport()->size();
  for (const QMdiSubWindow* sub : list) {
    EXPECT_GE(sub->width(), room.width() / 2);
    EXPECT_GE(sub->height(), room.height() / 2);
  }
  EXPECT_LT(list[0]->y(), list[1]->y());
  EXPECT_LT(list[1]->y(), list[2]->y());
}

TEST_F(NewUser, TheWindowMenuListsTheOpenWindowsAndActivatesTheChosenOne) {
  window.windows().NewWindow();
  QMenu* menu = nullptr;
  for (QMenu* candidate : window.findChildren<QMenu*>()) {
    if (candidate->title() == "P&encere") menu = candidate;
  }
  ASSERT_NE(menu, nullptr);
  const auto listed = [menu] {
    std::vector<QAction*> items;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith("&1 ") || action->text().startsWith("&2 ")) {
        items.push_back(action);
      }
    }
    return items;
  };
  emit menu->aboutToShow();
  std::vector<QAction*> items = listed();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0]->text().contains("ornek_arazi"));
  items[0]->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.windows().ActiveWindowIndex(), 0);
  // Opened again, the list is rebuilt, not doubled.
  emit menu->aboutToShow();
  items = listed();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0]->isChecked());
}

TEST_F(NewUser, CtrlF4ClosesTheActiveWindowButNotTheFirst) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* area = window.findChild<QMdiArea*>();
  TGlgraff* second = window.windows().NewWindow();
  TGlgraff* third = window.windows().NewWindow();
  Settle();
  // The second window active, the third stays open.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
  second->setFocus();
  QTest::keyClick(second, Qt::Key_F4, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_EQ(window.windows().Count(), 2);
  EXPECT_EQ(window.windows().At(1), third);
  EXPECT_EQ(area->subWindowList().size(), 2);
  // The first window stays with the project and says so.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Graphics().parentWidget()));
  Graphics().setFocus();
  QTest::keyClick(&Graphics(), Qt::Key_F4, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.windows().Count(), 2);
  EXPECT_EQ(window.status().Prompt().toStdString(),
            "İlk grafik penceresi proje ile birlikte kapanır.");
}

// A window manager gives a window minimise and maximise buttons unless it
// is told otherwise; beside them the narrow layer list had no room left for
// its title, the active layer's name.
TEST_F(NewUser, TheSmallWindowsOverThePlanHaveOnlyACloseButton) {
  window.FindAction("Tabaka Listesi")->trigger();
  if (!window.windows().Overview()) window.FindAction("&Tüm Görünüm")->trigger();
  QCoreApplication::processEvents();
  const std::vector<QWidget*> tools{window.findChild<TDlgAt*>(), window.windows().Overview()};
  for (const QWidget* tool : tools) {
    ASSERT_NE(tool, nullptr);
    const Qt::WindowFlags flags = tool->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << tool->objectName().toStdString();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST(FileDialogStart, AWindowsDirectoryGivesWayToTheHomeFolder) {
  EXPECT_EQ(DialogDirectory("C:\\"), QDir::homePath());
  EXPECT_EQ(DialogDirectory(""), QDir::homePath());
  EXPECT_EQ(DialogDirectory(QDir::tempPath()), QDir::tempPath());
  const QString proposed = QDir::tempPath() + "/ornek.bmp";
  EXPECT_EQ(DialogDirectory(proposed), proposed);
}

TEST_F(NewUser, TheWindowsCarryTheProgramsOwnIcon) {
  const QImage expected = AppIcon().pixmap(32).toImage();
  EXPECT_EQ(window.windowIcon().pixmap(32).toImage(), expected);
  EXPECT_EQ(Graphics().parentWidget()->windowIcon().pixmap(32).toImage(), expected);
}

TEST(NumberInput, ShowsItsPromptAboveTheField) {
  QTemporaryDir dir;
  TDlgGetString dialog(std::filesystem::path(dir.path().toStdString()) / "Velka56.ini");
  dialog.Prepare("Kot Giriniz :", "12.5");
  const QLabel* label = dialog.findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Kot Giriniz :");
  EXPECT_EQ(dialog.Text(), "12.5");
  EXPECT_EQ(dialog.windowTitle(), "Kot Giriniz :");
  dialog.Prepare("5. Tabaka İsmini Giriniz:", "TABAKA5", "Yeni Tabaka");
  EXPECT_EQ(dialog.windowTitle(), "Yeni Tabaka");
  EXPECT_EQ(label->text(), "5. Tabaka İsmini Giriniz:");
}

// Every field of the limits dialog shows the whole of a national grid
// coordinate, and the prompt panel the whole of a long prompt.
TEST_F(NewUser, FieldsAndThePromptPanelShowWholeTexts) {
  TDlgLimits limits(window.session(), &window);
  limits.show();
  for (const QLineEdit* edit : limits.findChildren<QLineEdit*>()) {
    const QString text = "-4400000.00";
    EXPECT_GT(edit->width(), edit->fontMetrics().horizontalAdvance(text) + 8)
        << edit->objectName().toStdString();
  }
  const QString prompt =
      "BÜYÜT > Cursor ı Çerçevenin İKİNCİ noktasına getirip.Enter e basınız. "
      "(Esc:İptal, Sağ Tuş:Son)";
  window.status().SetPrompt(prompt);
  QCoreApplication::processEvents();
  const QLabel* panel = window.findChild<QLabel*>("StatusPrompt");
  ASSERT_NE(panel, nullptr);
  EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(prompt));
}

// The prompt of a picking command stays through the redraw each pick makes,
// and choosing the same item again keeps the command and its prompt. The
// command waits in its own loop, so the test acts from timers while it waits.
TEST_F(NewUser, ThePickPromptOutlivesTheRedrawAndASecondSelection) {
  const QString pick = QString::fromUtf8(TerrainMessage(Terrain::kPickTriangle).data());
  const ProjectLimits& limits = window.session().project.Limits;
  const InputEvent atCentre{.kind = InputEvent::Kind::Pick,
                            .y = (limits.FullYMin + limits.FullYMax) / 2,
                            .x = (limits.FullXMin + limits.FullXMax) / 2};
  std::vector<QString> prompts;
  std::vector<int> running;
  const auto look = [&] {
    prompts.push_back(window.status().Prompt());
    running.push_back(window.session().command.RunningCommand);
  };
  bool over = false;
  // Each step once the command waits again with no drawing going on.
  std::function<void(std::deque<std::function<void()>>)> chain =
      [&](std::deque<std::function<void()>> steps) {
        QTimer::singleShot(1, &window, [&, steps]() mutable {
          if (steps.empty()) {
            over = true;
            return;
          }
          if (!window.port().Waiting() || window.windows().Drawing()) {
            chain(std::move(steps));
            return;
          }
          const std::function<void()> step = steps.front();
          steps.pop_front();
          chain(std::move(steps));
          step();
        });
      };
  chain({look,
         [&] { window.port().Deliver(atCentre); },
         look,
         // Twice, so the triangle is as it was.
         [&] { window.port().Deliver(atCentre); },
         look,
         [&] { window.FindAction("&Üçgen İptal")->trigger(); },
         look,
         [&] { window.port().Deliver(InputEvent{.kind = InputEvent::Kind::Key, .key = key::Esc}); }});
  window.FindAction("&Üçgen İptal")->trigger();
  while (!over) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Settle();
  ASSERT_EQ(prompts.size(), 4u);
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    EXPECT_EQ(prompts[i], pick) << i;
    EXPECT_EQ(running[i], 14401) << i;
  }
  EXPECT_EQ(window.session().command.RunningCommand, 0);
}

// Opening the group with the longest captions keeps the side bar's width.
TEST_F(NewUser, TheSideBarKeepsItsWidthWhenAGroupOpens) {
  auto* bar = window.findChild<QDockWidget*>("dxSideBar1");
  ASSERT_NE(bar, nullptr);
  auto* groups = bar->findChild<QToolBox*>();
  ASSERT_NE(groups, nullptr);
  const int before = bar->width();
  EXPECT_LT(before, 200);
  for (int i = 0; i < groups->count(); ++i) {
    groups->setCurrentIndex(i);
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    // A pixel of layout rounding is no jump; the jump was from about 120 to 290.
    EXPECT_NEAR(bar->width(), before, 2) << groups->itemText(i).toStdString();
  }
}

// The side bar's look comes from the registry and goes back to it on closing.
TEST(SideBarRegistry, LookAndColoursAreReadAndWritten) {
  // Without a settings file the stored layout is thrown away at start-up.
  std::filesystem::create_directories(ConfigDirectory());
  if (!std::filesystem::exists(VarnIniPath())) std::ofstream(VarnIniPath()) << "[Genel]\r\n";
  {
    QSettings registry("Norvik", "Varn2006");
    registry.setValue("KenarMenu/BasRenk", 255);
    registry.setValue("KenarMenu/BitRenk", 65280);
    registry.setValue("KenarMenu/Biçim", 0);
    registry.setValue("KenarMenu/Gölgeleme", 2);
  }
  {
    TVarnMDIFrm window;
    window.close();
  }
  QSettings registry("Norvik", "Varn2006");
  EXPECT_EQ(registry.value("KenarMenu/BasRenk").toInt(), 255);
  EXPECT_EQ(registry.value("KenarMenu/BitRenk").toInt(), 65280);
  EXPECT_EQ(registry.value("KenarMenu/Biçim").toInt(), 0);
  EXPECT_EQ(registry.value("KenarMenu/Gölgeleme").toInt(), 2);
  registry.remove("KenarMenu");
}

}  // namespace
}  // namespace varn
