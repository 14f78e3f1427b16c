/*
 * Edits TumParValues with four object check boxes, two radio buttons for the window type, and a
 * magnifier check box with a factor spin box that is enabled only while the magnifier is ticked.
 * SetValues loads the controls and Values reads them back. The constructor starts from a
 * default-constructed TumParValues.
 */
#include "dialogs/TDlgTumPar.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace varn {

TDlgTumPar::TDlgTumPar(QWidget* parent) : QDialog(parent) {
  setObjectName("TDlgTumPar");
  setWindowTitle("Tüm Görünüm Parametreleri");
  auto* layout = new QVBoxLayout(this);

  auto* objects = new QGroupBox("Görünecek Objeler", this);
  auto* objectLayout = new QVBoxLayout(objects);
  points_ = new QCheckBox("&Nokta", objects);
  survey_ = new QCheckBox("&Poligon", objects);
  lines_ = new QCheckBox("&Hat", objects);
  elements_ = new QCheckBox("D&oğru,Daire,Yay", objects);
  for (QCheckBox* box : {points_, survey_, lines_, elements_}) objectLayout->addWidget(box);
  layout->addWidget(objects);

  auto* window = new QGroupBox("Pencere Durumu", this);
  auto* windowLayout = new QVBoxLayout(window);
  // Both radio buttons share the group box as parent, so Qt's auto-exclusivity lets only one stay
  // checked.
  winType_ = {new QRadioButton("&Daima üstte", window), new QRadioButton("N&ormal", window)};
  for (QRadioButton* button : winType_) windowLayout->addWidget(button);
  layout->addWidget(window);

  magnifier_ = new QCheckBox("Paralel &Ekran", this);
  magnifier_->setObjectName("CbParalel");
  layout->addWidget(magnifier_);
  factor_ = new QSpinBox(this);
  factor_->setObjectName("SeFaktor");
  factor_->setRange(kMinFactor, kMaxFactor);
  auto* factorRow = new QFormLayout;
  factorRow->addRow("Büyütme &Faktörü :", factor_);
  layout->addLayout(factorRow);
  // This keeps the factor in step while the user edits. SetValues also sets it directly, because
  // setChecked with an unchanged state emits no toggled.
  connect(magnifier_, &QCheckBox::toggled, factor_, &QWidget::setEnabled);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  SetValues({});
}

void TDlgTumPar::SetValues(const TumParValues& values) {
  points_->setChecked(values.objects.points);
  survey_->setChecked(values.objects.survey);
  lines_->setChecked(values.objects.lines);
  elements_->setChecked(values.objects.elements);
  // A winType of 0 checks the first button; any other value, such as 2 or -1, checks the second.
  winType_[values.winType == 0 ? 0 : 1]->setChecked(true);
  magnifier_->setChecked(values.magnifier);
  factor_->setEnabled(values.magnifier);
  // A factor out of range is clamped, so a value below kMinFactor becomes kMinFactor.
  factor_->setValue(std::clamp(values.factor, kMinFactor, kMaxFactor));
}

TumParValues TDlgTumPar::Values() const {
  TumParValues values;
  values.objects = {points_->isChecked(), survey_->isChecked(), lines_->isChecked(),
                    elements_->isChecked()};
  // Only 0 or 1 comes back, even if SetValues received some other number.
  values.winType = winType_[0]->isChecked() ? 0 : 1;
  values.magnifier = magnifier_->isChecked();
  // A half-typed or out-of-range entry is not taken: the spin box's last
  // valid value stands.
  values.factor = std::clamp(factor_->value(), kMinFactor, kMaxFactor);
  return values;
}

}  // namespace varn
