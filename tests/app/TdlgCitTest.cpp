/*
 * Tests the fence settings dialog. It labels the corner count and area, keeps the fence mode, and
 * offers one check box per fence kind plus "Hepsi" to tick or clear them all. Kinds() gives the
 * array that FenceOptions::SetKinds turns into per-kind selection and the FenceSelects flag.
 */
#include "dialogs/TdlgCit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace varn {
namespace {

// Finds a box by its caption and returns nullptr when none matches; the tests dereference it
// directly.
QCheckBox* Box(const TdlgCit& dialog, const QString& caption) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    if (box->text() == caption) return box;
  }
  return nullptr;
}

TEST(TdlgCit, ShowsCountAreaModeAndKinds) {
  // A 4-corner fence closed with its first vertex again: the area of the first 4.
  Fence fence;
  fence.Assign({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}});
  fence.Mode = FenceMode::Cover;
  FenceOptions options;
  options.Set(FenceKind::Line, true);
  const TdlgCit dialog(fence, options);
  EXPECT_EQ(dialog.windowTitle(), "Çit Ayarları");
  // The count includes the repeated closing vertex (5), while the area, 10 × 5 = 50, comes from
  // the four distinct corners.
  EXPECT_EQ(dialog.findChild<QLabel*>("LblKose")->text(), "Köşe Sayısı :5");
  EXPECT_EQ(dialog.findChild<QLabel*>("LblAlan")->text(), "Alanı :50.00");
  EXPECT_EQ(dialog.Mode(), FenceMode::Cover);
  EXPECT_TRUE(Box(dialog, "Hat")->isChecked());
  EXPECT_FALSE(Box(dialog, "Nokta")->isChecked());
}

// Clearing "Hepsi" clears every kind. A single ticked kind is then enough to set FenceSelects, and
// an empty array clears it.
TEST(TdlgCit, HepsiSetsAllNineAndOptionsFollow) {
  TdlgCit dialog(Fence{}, FenceOptions{});
  Box(dialog, "Hepsi")->setChecked(true);
  std::array<bool, kFenceKindCount> all;
  all.fill(true);
  EXPECT_EQ(dialog.Kinds(), all);
  Box(dialog, "Hepsi")->setChecked(false);
  EXPECT_EQ(dialog.Kinds(), (std::array<bool, kFenceKindCount>{}));
  Box(dialog, "Yazı")->setChecked(true);
  FenceOptions options;
  options.SetKinds(dialog.Kinds());
  EXPECT_TRUE(options.FenceSelects);
  EXPECT_TRUE(options.Selects(FenceKind::Text));
  options.SetKinds({});
  EXPECT_FALSE(options.FenceSelects);
}

}  // namespace
}  // namespace varn
