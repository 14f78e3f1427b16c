/*
 * Tests the parameter dialog on a raw parameter block. The block becomes DialogValues through
 * ParameterBlockValues, goes into the widgets with LoadValues, comes back with SaveValues, and is
 * stored into a copy with StoreParameterBlockValues. An untouched round trip must keep every byte,
 * and an edit of one widget may change bytes only inside its own control's field. The tests also
 * cover the all-on and all-off buttons, the scale-factor button, the font choice, the closing
 * results, and the widgets disabled when the first constructor argument is true.
 */
#include "dialogs/TGlParDlgfrm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <random>

#include "commands/ParametersDialog.h"
#include "model/EntityCounts.h"
#include "model/ParameterControls.h"
#include "model/Project.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Any bytes, with readable texts and the two repaired fields in range.
P ArbitraryBlock() {
  P p;
  // A fixed seed makes the "arbitrary" bytes the same on each run. Each byte takes the low eight
  // bits of one draw.
  std::mt19937 random(11);
  for (auto& byte : p.raw.bytes) byte = static_cast<std::uint8_t>(random());
  for (const ParameterControl& c : ParameterControls()) {
    // Random bytes would not survive as text, so every text control gets the same readable text
    // written over it.
    if (c.kind == ControlKind::Text) p.SetTextAt(c.offset, c.capacity, "Ağ Şube");
  }
  p.raw.Set(P::kSelectionLineWidth, 4);
  p.raw.Set(P::kCentralMeridian, 36);
  return p;
}

struct ParDialog : ::testing::Test {
  EntityCounts counts;
  // False selects the ordinary mode, and the two names are the font list. The last test builds the
  // other mode with true.
  TGlParDlgfrm dialog{false, {"velka", "kalin"}, {}};

  // The block after the dialog showed it, `edit` touched its widgets and
  // its texts were stored.
  template <class Edit>
  P ShowEditStore(const P& shown, Edit edit) {
    // The result is stored into a copy of `shown`, so bytes that no control covers keep their
    // shown values. Storing must report no error.
    DialogValues values = ParameterBlockValues(shown, counts, false);
    dialog.LoadValues(values);
    edit();
    dialog.SaveValues(values);
    P stored = shown;
    EXPECT_EQ(StoreParameterBlockValues(values, stored, false), std::nullopt);
    return stored;
  }
};

TEST_F(ParDialog, ShowingAndConfirmingWithoutEditsKeepsTheBlock) {
  const P shown = ArbitraryBlock();
  EXPECT_EQ(ShowEditStore(shown, [] {}).raw.bytes, shown.raw.bytes);
}

// Each control is edited alone. A check box flips, a combo box steps to the next entry and wraps
// to 0 after the last, a text gets "Yeni", and a number switches between 5 and 6 so it always
// differs from what was shown.
TEST_F(ParDialog, AnEditOfEachWidgetLandsAtItsControlsOffset) {
  const P shown = ArbitraryBlock();
  for (const ParameterControl& c : ParameterControls()) {
    QWidget* widget = dialog.findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    const P stored = ShowEditStore(shown, [&] {
      if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(!box->isChecked());
      } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
      } else {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setText(c.kind == ControlKind::Text ? "Yeni" : edit->text() == "5" ? "6" : "5");
      }
    });
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < P::kSize; ++i) {
      if (stored.raw.bytes[i] != shown.raw.bytes[i]) changed.push_back(i);
    }
    ASSERT_FALSE(changed.empty()) << c.name;
    EXPECT_GE(changed.front(), c.offset) << c.name;
    // Texts may change up to capacity + 1 bytes from their offset, and numbers at most 8. The
    // narrower bound below then holds integer fields to their size; for example, an I16 at offset
    // 100 may change only bytes 100 and 101.
    EXPECT_LT(changed.back(), c.offset + (c.kind == ControlKind::Text ? c.capacity + 1 : 8))
        << c.name;
    if (c.kind == ControlKind::Text || c.type == FieldType::F64) continue;
    const std::size_t size = c.type == FieldType::U8 ? 1 : c.type == FieldType::I16 ? 2 : 4;
    EXPECT_LT(changed.back(), c.offset + size) << c.name;
  }
}

// "HepsiniKapa" clears every drawing switch on the Switches page but leaves chkImage ticked.
// "HepsiniAc" ticks chkHat but leaves chkKalinlik clear.
TEST_F(ParDialog, AllOnAndAllOffSpareImagesThicknessesAndFastText) {
  dialog.LoadValues(ParameterBlockValues(P::ForNewProject(), counts, false));
  dialog.findChild<QCheckBox*>("chkImage")->setChecked(true);
  dialog.findChild<QCheckBox*>("chkKalinlik")->setChecked(false);
  dialog.findChild<QPushButton*>("HepsiniKapa")->click();
  for (const ParameterControl& c : ParameterControls()) {
    if (c.page != ParameterPage::Switches) continue;
    const bool checked = dialog.findChild<QCheckBox*>(c.name)->isChecked();
    if (c.drawingSwitch) {
      EXPECT_FALSE(checked) << c.name;
    }
  }
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("chkImage")->isChecked());
  dialog.findChild<QPushButton*>("HepsiniAc")->click();
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("chkHat")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("chkKalinlik")->isChecked());
}

// 1000 / 500 gives 2, shown with five decimals. A scale of 0 leaves the earlier factor in place
// instead of dividing by zero.
TEST_F(ParDialog, TheFactorButtonTakesOneThousandOverTheScale) {
  dialog.findChild<QLineEdit*>("EdOlcek")->setText("500");
  dialog.findChild<QPushButton*>("btnOlcekFaktor")->click();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EdTxtFak")->text(), "2.00000");
  dialog.findChild<QLineEdit*>("EdOlcek")->setText("0");
  dialog.findChild<QPushButton*>("btnOlcekFaktor")->click();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EdTxtFak")->text(), "2.00000");
}

// A traverse font fills only the Poligon controls: family, point size and bold, with italic left
// clear. The point-label font field stays empty.
TEST_F(ParDialog, AFontChoiceFillsItsLabelKindsControls) {
  QFont font("Courier New");
  font.setPointSize(12);
  font.setBold(true);
  dialog.ApplyFont(TGlParDlgfrm::LabelFont::Traverse, font);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EdPoligonFont")->text(), font.family());
  EXPECT_EQ(dialog.findChild<QLineEdit*>("sePoligonPunto")->text(), "12");
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("chkPoligonKalin")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("chkPoligonItalik")->isChecked());
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EdNoktaFont")->text(), "");
}

// Each button closes with its own code, and result() keeps the last one.
TEST_F(ParDialog, ButtonsCloseWithTheirResults) {
  dialog.findChild<QPushButton*>("OkCizBtn")->click();
  EXPECT_EQ(dialog.result(), TGlParDlgfrm::kDrawResult);
  dialog.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// With true, the project's own settings, the font list and the font and logo buttons are disabled.
// cbxFont stays empty even though a name is given, while the switches and label fonts stay usable.
TEST(ParDialogReference, TheOwnProjectSettingsAndTheFontListAreDisabled) {
  TGlParDlgfrm dialog{true, {"velka"}, {}};
  for (const char* name : {"EdOlcek", "seyak", "SeOKay", "EdZemin", "EdPyaR", "pyaKyChkBox1",
                           "seNhane", "edKurLogFile", "cbxFont", "btnFont", "butLogo"}) {
    EXPECT_FALSE(dialog.findChild<QWidget*>(name)->isEnabled()) << name;
  }
  EXPECT_EQ(dialog.findChild<QComboBox*>("cbxFont")->count(), 0);
  EXPECT_TRUE(dialog.findChild<QWidget*>("chkHat")->isEnabled());
  EXPECT_TRUE(dialog.findChild<QWidget*>("EdNoktaFont")->isEnabled());
}

}  // namespace
}  // namespace varn
