// The 3D parameters dialog's checks of its seven numbers, on the offscreen
// platform (the dialog needs no OpenGL).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "view3d/TDlg3dPar.h"

namespace varn {
namespace {

// Answers every message box that opens while it lives, keeping its text,
// so a modal box never waits for a hand.
class MessageBoxWatch {
 public:
  // A 5 ms timer polls the active modal widget. QMessageBox::exec runs a nested event loop, so the
  // timer keeps firing while the dialog's OK handler waits inside it.
  MessageBoxWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Any other modal widget, or none at all, is left alone, so the timer just fires again.
      if (box == nullptr) return;
      texts.push_back(box->text().toStdString());
      // done(0) closes the box and lets the handler blocked in exec carry on.
      box->done(0);
    });
    timer_.start(5);
  }
  std::vector<std::string> texts;

 private:
  // The timer is a member, so it stops when the watch is destroyed and the lambda never outlives
  // the this it captured.
  QTimer timer_;
};

// Puts 1200 and 100 into the scene and loads them into the dialog, so a test can tell whether
// Store later wrote anything.
struct Fixture {
  Fixture() {
    scene.camera.viewDistance = 1200;
    scene.settings.groundSpacing = 100;
    dialog.Load(scene, parameters);
    dialog.show();
  }
  // Looks the edit up by object name and returns null when no such child exists, which the first
  // test asserts against.
  QLineEdit* Edit(const char* name) { return dialog.findChild<QLineEdit*>(name); }
  void ClickOk() { dialog.findChild<QPushButton*>("OKBtn")->click(); }

  Scene3d scene;
  ProjectParameters parameters;
  TDlg3dPar dialog;
};

TEST(TDlg3dPar, AWrongNumberNamesItsFieldAndKeepsTheDialogOpen) {
  struct Case {
    const char* edit;
    const char* text;
    const char* message;
  };
  // The last four cases expect the same message as ed3Dczgara. "1,5" uses a comma, and "3O" ends
  // in a letter.
  const Case cases[] = {
      {"Ed3Dr", "abc", "Bakış Mesafesi Hatalı !"},
      {"ed3DBeta", "3O", "Bakış Düşey Açısı Hatalı !"},
      {"ed3Dteta", "", "Bakış Yatay Açısı Hatalı !"},
      {"ed3Dczgara", "1,5", "Zemin Çizgi Aralığı Hatalı !"},
      {"ed3KatYuk", "x", "Zemin Çizgi Aralığı Hatalı !"},
      {"ed3GokYuk", "10m", "Zemin Çizgi Aralığı Hatalı !"},
      {"ed3ZemOff", "-", "Zemin Çizgi Aralığı Hatalı !"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // The spy counts finished signals, so any way the dialog closes is caught.
    QSignalSpy finished(&f.dialog, &QDialog::finished);
    QLineEdit* edit = f.Edit(c.edit);
    ASSERT_NE(edit, nullptr) << c.edit;
    edit->setText(QString::fromUtf8(c.text));
    // The watch starts after setText and before the click, so it collects only the boxes the click
    // raises.
    MessageBoxWatch boxes;
    f.ClickOk();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{c.message}) << c.edit;
    EXPECT_TRUE(f.dialog.isVisible()) << c.edit;
    EXPECT_EQ(finished.count(), 0) << c.edit;
    // After the message, the focus must sit on the field that failed.
    EXPECT_EQ(f.dialog.focusWidget(), edit) << c.edit << ": the wrong entry is where to type";
  }
}

TEST(TDlg3dPar, TheFirstWrongNumberInTheDialogsOrderIsTheOneNamed) {
  Fixture f;
  // The fields are set in reverse order, so the message follows the dialog's checking order, not
  // the order of typing.
  f.Edit("ed3ZemOff")->setText("?");
  f.Edit("ed3DBeta")->setText("?");
  MessageBoxWatch boxes;
  f.ClickOk();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Bakış Düşey Açısı Hatalı !"});
}

TEST(TDlg3dPar, EnterChecksTheNumberWhereItIsTyped) {
  Fixture f;
  QSignalSpy finished(&f.dialog, &QDialog::finished);
  QLineEdit* distance = f.Edit("Ed3Dr");
  // "1.2.3" is not a number.
  distance->setText("1.2.3");
  distance->setFocus();
  {
    MessageBoxWatch boxes;
    QTest::keyClick(distance, Qt::Key_Return);
    // Enter gives its own message, which does not name the field, unlike the message from OK.
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"  Girilen değer hatalı !"});
  }
  EXPECT_EQ(f.dialog.focusWidget(), distance);
  distance->setText("1500");
  {
    MessageBoxWatch boxes;
    QTest::keyClick(distance, Qt::Key_Return);
    EXPECT_TRUE(boxes.texts.empty());
  }
  // An accepted value moves the focus to another widget.
  EXPECT_NE(f.dialog.focusWidget(), distance) << "a good number moves on";
  // The last number too: the focus leaves the edits, the dialog stays.
  QLineEdit* offset = f.Edit("ed3ZemOff");
  offset->setText("25");
  offset->setFocus();
  QTest::keyClick(offset, Qt::Key_Return);
  EXPECT_EQ(finished.count(), 0) << "Enter never closes the dialog";
  EXPECT_TRUE(f.dialog.isVisible());
}

TEST(TDlg3dPar, NothingIsStoredUntilEveryNumberReads) {
  Fixture f;
  f.Edit("Ed3Dr")->setText("2500");
  f.Edit("ed3Dczgara")->setText("yok");
  {
    MessageBoxWatch boxes;
    f.ClickOk();
    EXPECT_EQ(boxes.texts.size(), 1u);
  }
  // A failed OK must leave the result anything but Accepted.
  EXPECT_NE(f.dialog.result(), QDialog::Accepted);
  // "Iptal" now: the scene keeps what it had.
  f.dialog.findChild<QPushButton*>("CancelBtn")->click();
  EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
  // Cancel after the failed OK leaves the values from Fixture in place, so nothing was stored
  // along the way.
  EXPECT_DOUBLE_EQ(f.scene.camera.viewDistance, 1200);
  EXPECT_DOUBLE_EQ(f.scene.settings.groundSpacing, 100);

  // Corrected, OK takes every number over.
  f.dialog.Load(f.scene, f.parameters);
  f.dialog.show();
  f.Edit("Ed3Dr")->setText("2500");
  f.Edit("ed3Dczgara")->setText("50");
  MessageBoxWatch boxes;
  f.ClickOk();
  EXPECT_TRUE(boxes.texts.empty());
  ASSERT_EQ(f.dialog.result(), QDialog::Accepted);
  // The scene changes only when Store is called after the dialog has accepted.
  f.dialog.Store(f.scene, f.parameters);
  EXPECT_DOUBLE_EQ(f.scene.camera.viewDistance, 2500);
  EXPECT_DOUBLE_EQ(f.scene.settings.groundSpacing, 50);
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  // The platform must be chosen before QApplication is constructed, so the variable is set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
