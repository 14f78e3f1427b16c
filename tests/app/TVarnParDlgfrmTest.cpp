/*
 * Tests the contour and triangle parameter dialog over a Session. Load fills the six entries and
 * Entries reads them back. The triangle switches and colours travel as DialogValues filled by
 * AddTinDisplayValues and written back by StoreTinDisplayValues. Confirm checks the entries: a bad
 * one sends its message through the callback and keeps the dialog open, while valid entries close
 * it with the given result, and the dialog itself never stores into the session.
 */
#include "dialogs/TVarnParDlgfrm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "FakeBoxes.h"
#include "commands/Session.h"
#include "commands/TinDisplayValues.h"

namespace varn {
namespace {

struct DialogFixture : ::testing::Test {
  GuiPort port;
  Session session{port};
  // Collects each message text the dialog reports, in order.
  std::vector<std::string> messages;
  TVarnParDlgfrm dialog{session,
                        [this](const QString& text) { messages.push_back(text.toStdString()); }};

  void SetEntry(const char* name, const QString& text) {
    dialog.findChild<QLineEdit*>(name)->setText(text);
  }
  // The triangle switches and colours as the command hands them over.
  DialogValues ShowDisplaySettings() {
    DialogValues values;
    AddTinDisplayValues(session, values);
    dialog.LoadValues(values);
    return values;
  }
};

TEST_F(DialogFixture, ShowsTheSettingsOnItsPages) {
  session.tinDisplay.IptalUcgenAcKapa = false;
  session.tinDisplay.SinirRenk = 0x00FF00;
  ShowDisplaySettings();
  // The six texts go to the entries in order: "10.50" to EdBasZ, the last one, "2.00", to
  // EdMunYAzBuy.
  dialog.Load({"10.50", "12.00", "0.50", "100.00", "1", "2.00"});
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EdBasZ")->text(), "10.50");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EdMunYAzBuy")->text(), "2.00");
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("chkucgen")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("chkiptucgen")->isChecked());
  EXPECT_EQ(dialog.findChild<QLineEdit*>("edSinirRnk")->text(), QString::number(0x00FF00));
  EXPECT_EQ(dialog.findChild<QLabel*>("lucgen")->text(), "0");
}

// Each case reloads valid texts and clears chkucgen, then breaks one entry. Zero and negative
// intervals share one message. A comma decimal and a fractional count are refused too.
TEST_F(DialogFixture, AnInvalidEntryShowsItsMessageAndKeepsTheDialogOpen) {
  const struct {
    const char* entry;
    const char* text;
    const char* message;
  } cases[] = {
      {"EdMunAr", "0", "Münhani aralığı 0 olamaz !"},
      {"EdMunAr", "-1", "Münhani aralığı 0 olamaz !"},
      {"EdMunAr", "bir", "Münhani aralığı Hatalı !"},
      {"EdBasZ", "1,5", "Başlangıç  Z  Hatalı "},
      {"EdKacMun", "2.5", "Kaç münhanide bir ..  Hatalı !"},
  };
  for (const auto& c : cases) {
    dialog.Load({"10.00", "20.00", "1.00", "100.00", "1", "2.00"});
    dialog.findChild<QCheckBox*>("chkucgen")->setChecked(false);
    SetEntry(c.entry, c.text);
    messages.clear();
    // The result is reset to 0, so any close by Confirm would show as a changed result.
    dialog.setResult(0);
    dialog.Confirm(QDialog::Accepted);
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.entry << " " << c.text;
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(c.entry)->text(), c.text);
    // UcgenAcKapa stays true although chkucgen was cleared, because a refused Confirm stores
    // nothing.
    EXPECT_TRUE(session.tinDisplay.UcgenAcKapa) << "nothing is stored before all are valid";
  }
}

// The switches and colours come back by their names; the command stores them.
TEST_F(DialogFixture, DrawButtonClosesWithItsResultAndGivesBackTheDisplaySettings) {
  DialogValues values = ShowDisplaySettings();
  dialog.Load({"10.00", "20.00", "1.00", "100.00", "1", "0"});
  dialog.findChild<QCheckBox*>("chkucgen")->setChecked(false);
  dialog.findChild<QCheckBox*>("chksinir")->setChecked(false);
  // An interval of 0.5 is accepted, and the last entry, "0", is accepted here as well.
  SetEntry("EdMunAr", "0.5");
  dialog.Confirm(TVarnParDlgfrm::kDrawResult);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dialog.result(), TVarnParDlgfrm::kDrawResult);
  EXPECT_TRUE(session.tinDisplay.UcgenAcKapa) << "the dialog itself stores nothing";
  // Only SaveValues followed by StoreTinDisplayValues carries the cleared boxes into the session.
  dialog.SaveValues(values);
  EXPECT_EQ(StoreTinDisplayValues(values, session), std::nullopt);
  EXPECT_FALSE(session.tinDisplay.UcgenAcKapa);
  EXPECT_FALSE(session.tin.Boundary.Sinir);
  EXPECT_EQ(dialog.Entries()[2], "0.5");
}

}  // namespace
}  // namespace varn
