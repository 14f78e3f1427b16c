/*
 * Builds the fence settings dialog from a fence and its options: two status labels, three radio
 * buttons for the mode and a grid of one checkbox per entity kind. The radios follow the FenceMode
 * values from 1 upward, so index i stands for mode i + 1, both when the dialog is filled and in
 * Mode. Run opens the dialog modally and writes the mode and the kinds back into the session only
 * on OK.
 */
#include "dialogs/TdlgCit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/Session.h"

namespace varn {
namespace {

// Captions in the order of the kinds array, one per kind.
constexpr std::array<const char*, kFenceKindCount> kKindCaptions = {
    "Nokta", "Poligon", "Nirengi", "Hat", "Sembol", "Yazı", "Bölge", "Eleman", "Image"};
constexpr std::array<const char*, 3> kModeCaptions = {"&İçinde", "&Kesme", "&Örtme"};
// Kinds fill the grid row by row: with nine kinds, index 4 lands in row 4 / 3 = 1, column 4 % 3 =
// 1.
constexpr int kKindColumns = 3;

}  // namespace

TdlgCit::TdlgCit(const Fence& fence, const FenceOptions& options, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Çit Ayarları");
  auto* layout = new QVBoxLayout(this);
  const FenceStatusTexts status = FenceStatus(fence);
  auto* vertices = new QLabel(QString::fromStdString(status.vertices), this);
  vertices->setObjectName("LblKose");
  auto* area = new QLabel(QString::fromStdString(status.area), this);
  area->setObjectName("LblAlan");
  layout->addWidget(vertices);
  layout->addWidget(area);

  auto* modeBox = new QGroupBox("Çit durumu", this);
  auto* modeLayout = new QVBoxLayout(modeBox);
  for (std::size_t i = 0; i < modes_.size(); ++i) {
    modes_[i] = new QRadioButton(kModeCaptions[i], modeBox);
    modeLayout->addWidget(modes_[i]);
  }
  // Mode value 1 checks the first radio, so the fence's mode must be one of the three values 1 to
  // 3.
  modes_[static_cast<std::size_t>(fence.Mode) - 1]->setChecked(true);
  layout->addWidget(modeBox);

  auto* kindGrid = new QGridLayout;
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    kinds_[i] = new QCheckBox(kKindCaptions[i], this);
    kinds_[i]->setChecked(options.kinds[i]);
    const int row = static_cast<int>(i) / kKindColumns;
    kindGrid->addWidget(kinds_[i], row, static_cast<int>(i) % kKindColumns);
  }
  layout->addLayout(kindGrid);
  // Hepsi starts unchecked whatever the kinds are. Checking it sets every kind, and unchecking it
  // clears every kind.
  auto* all = new QCheckBox("Hepsi", this);
  connect(all, &QCheckBox::toggled, this, [this](bool on) {
    for (QCheckBox* box : kinds_) box->setChecked(on);
  });
  layout->addWidget(all);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

FenceMode TdlgCit::Mode() const {
  for (std::size_t i = 0; i < modes_.size(); ++i) {
    if (modes_[i]->isChecked()) return static_cast<FenceMode>(i + 1);
  }
  // Reached only when no radio is checked.
  return FenceMode::Inside;
}

std::array<bool, kFenceKindCount> TdlgCit::Kinds() const {
  std::array<bool, kFenceKindCount> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = kinds_[i]->isChecked();
  return kinds;
}

void TdlgCit::Run(Session& session, QWidget* parent) {
  TdlgCit dialog(session.fence, session.fenceOptions, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  session.fence.Mode = dialog.Mode();
  // Cancel returns before these lines, so the session's mode and kinds stay untouched.
  session.fenceOptions.SetKinds(dialog.Kinds());
}

}  // namespace varn
