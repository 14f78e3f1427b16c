#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "FakeBoxes.h"
#include "SampleCopy.h"
#include "app/MenuTable.h"
#include "app/OverviewWindow.h"
#include "app/WindowList.h"
#include "base/Paths.h"
#include "commands/CommandTable.h"

namespace varn {
namespace {

const std::string kSave = " Bilgiler Kaydedilecek mi ?";
const std::string kDiscard = " Bilgiler Kaydedilmiyecek. Eminmisiniz  ?";
const std::string kSaveSure = " Bilgiler Kaydedilecek. Eminmisiniz  ?";
const std::string kAutoSave = " Kayıt Zamanı !.Bilgiler Kaydedilecek mi ?";

// The editor on a private copy of the sample, opened as from the command
// line, with every box answered by the test.
struct EditorFixture : ::testing::Test {
  test::SampleCopy sample;
  TVarnMDIFrm window;
  test::FakeBoxes boxes;

  EditorFixture() {
    boxes.Install(window.port());
    window.OpenProcedure(sample.Project());
  }
  ~EditorFixture() override {
    window.session().project.ProjectChanged = false;
    window.close();
  }
};

TEST_F(EditorFixture, OpensTheProjectNamedOnTheCommandLineWithoutADialog) {
  EXPECT_TRUE(window.session().project.ProjectOpen);
  EXPECT_EQ(window.windows().Count(), 1);
  EXPECT_EQ(boxes.told, std::vector<std::string>{});
  EXPECT_TRUE(window.FindAction("&Kayıt")->isEnabled());
}

TEST_F(EditorFixture, TheOverviewSwitchOpensAndClosesTheOverview) {
  QAction* overviewItem = window.FindAction("&Tüm Görünüm");
  ASSERT_NE(overviewItem, nullptr);
  EXPECT_TRUE(overviewItem->isEnabled());
  // "TumGorunum" is on by default: the overview came with the project.
  EXPECT_TRUE(overviewItem->isChecked());
  ASSERT_NE(window.windows().Overview(), nullptr);
  EXPECT_EQ(window.windows().Overview()->windowTitle().toStdString(), "Tüm Görünüm");
  overviewItem->trigger();
  EXPECT_EQ(window.windows().Overview(), nullptr);
  EXPECT_FALSE(window.settings().TumGorunum);
  window.OpenProcedure(sample.Project());
  EXPECT_EQ(window.windows().Overview(), nullptr);
  overviewItem->trigger();
  ASSERT_NE(window.windows().Overview(), nullptr);
  // Closed by hand, the switch goes up.
  window.windows().Overview()->close();
  EXPECT_FALSE(overviewItem->isChecked());
}

TEST_F(EditorFixture, AutoSaveQuestionComesOnTheThirdAndSixthMinute) {
  window.session().project.Parameters.raw.Set(ProjectParameters::kAutoSaveMinutes, 3);
  std::vector<int> asked;
  for (int minute = 1; minute <= 7; ++minute) {
    const std::size_t before = boxes.asked.size();
    window.AutoSaveTick();
    if (boxes.asked.size() > before) {
      EXPECT_EQ(boxes.asked.back(), kAutoSave);
      asked.push_back(minute);
    }
  }
  EXPECT_EQ(asked, (std::vector<int>{3, 6}));
}

TEST_F(EditorFixture, ClosingAChangedProjectAnsweredNoTwiceKeepsTheProgramRunning) {
  window.show();
  window.session().project.ProjectChanged = true;
  boxes.answers = {false, false};
  EXPECT_FALSE(window.close());
  EXPECT_EQ(boxes.asked, (std::vector<std::string>{kSave, kDiscard}));
  EXPECT_TRUE(window.session().project.ProjectOpen);
  EXPECT_TRUE(window.session().project.ProjectChanged);
}

TEST_F(EditorFixture, ClosingWithSaveWritesTheProjectAndTheCoordinateTriangles) {
  window.show();
  window.session().project.ProjectChanged = true;
  boxes.answers = {true, true};
  EXPECT_TRUE(window.close());
  EXPECT_EQ(boxes.asked, (std::vector<std::string>{kSave, kSaveSure}));
  EXPECT_TRUE(std::filesystem::exists(WithExtension(sample.Project(), ".uxyz")));
}

TEST_F(EditorFixture, CancellingTheOpenDialogAfterSavingLeavesNoProjectOpen) {
  window.session().project.ProjectChanged = true;
  boxes.answers = {true, true};
  boxes.openFile = std::nullopt;
  window.OpenProcedure(std::nullopt);
  EXPECT_EQ(boxes.asked, (std::vector<std::string>{kSave, kSaveSure}));
  EXPECT_FALSE(window.session().project.ProjectOpen);
  EXPECT_EQ(window.windows().Count(), 0);
  EXPECT_FALSE(window.FindAction("&Kayıt")->isEnabled());
}

TEST_F(EditorFixture, MenusCarryEveryItem) {
  for (const Menu& menu : MainMenus()) {
    for (const MenuItem& item : menu.items) {
      const char* caption = ItemCaption(item, window.session().commands);
      if (item.target.kind == UiTarget::Kind::Nothing) continue;
      ASSERT_NE(caption, nullptr) << item.target.number;
      EXPECT_NE(window.FindAction(caption), nullptr) << caption;
    }
  }
}

// With a project open every menu item and side-bar picture that can be
// chosen does something: a command with a handler, or one of the window's
// own actions that is built. The rest are disabled.
TEST_F(EditorFixture, EveryMenuItemAndSideBarPictureIsHandledOrDisabled) {
  const CommandTable& commands = window.session().commands;
  const auto handled = [&](const UiTarget& target) {
    if (target.kind == UiTarget::Kind::Action) return TargetHandled(target, commands);
    const CommandEntry* entry = commands.Find(target.number);
    return entry != nullptr && static_cast<bool>(entry->handler);
  };
  int menuItems = 0;
  for (const QAction* action : window.menuBar()->findChildren<QAction*>()) {
    const QVariant command = action->property("command");
    const QVariant uiAction = action->property("uiAction");
    if (!command.isValid() && !uiAction.isValid()) continue;
    ++menuItems;
    const UiTarget target = command.isValid()
                                ? UiTarget::Command(command.toInt())
                                : UiTarget::Act(static_cast<UiAction>(uiAction.toInt()));
    // Disabled exactly when nothing handles it (MenuTableTest shows a
    // command without a handler is not handled).
    EXPECT_EQ(action->isEnabled(), handled(target)) << action->text().toStdString();
  }
  EXPECT_GT(menuItems, 60);
  int pictures = 0;
  for (const QToolButton* button : window.findChildren<QToolButton*>()) {
    const QVariant picture = button->property("picture");
    if (!picture.isValid()) continue;
    ++pictures;
    if (!button->isEnabled()) continue;
    EXPECT_TRUE(handled(SideBarTarget(picture.toInt(), commands))) << button->text().toStdString();
  }
  EXPECT_GT(pictures, 40);
}

// The menu item selects the command, and the dispatcher runs it from the
// event loop: the contour command opens its dialog by name.
TEST_F(EditorFixture, ContourCommandsRunFromTheirMenuItems) {
  std::vector<std::string> dialogs;
  window.port().RegisterDialog("TVarnParDlgfrm", [&](DialogValues&) {
    dialogs.push_back("TVarnParDlgfrm");
    return DialogButton::Ok;
  });
  const auto contours = WithExtension(sample.Project(), ".MUN5");
  std::filesystem::remove(contours);
  window.FindAction("&Spline")->trigger();
  // The command starts from the event loop, at the latest within its next
  // few passes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(contours));
  EXPECT_EQ(window.session().contours.StoredMethod, 2);
  EXPECT_EQ(window.session().command.RunningCommand, 0);
}

}  // namespace
}  // namespace varn
