/*
 * Builds the side-bar settings dialog, with three radio groups, two colour buttons and two check
 * boxes on one grid. Load copies a SideBarSettings into the controls, and Settings reads them
 * back. The two colours live in beginColour_ and endColour_; the buttons only show them. Each
 * colour button opens a picker seeded with its stored value and keeps the choice through
 * SetColour. Original reports the "Orijinal Durum" box, which Load always clears.
 */
#include "app/TDlgKenMenu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "graphics/QPainterCanvas.h"

namespace varn {
namespace {

void Choose(QButtonGroup& group, int id) {
  // An id with no button in the group leaves the group's current choice untouched.
  if (QAbstractButton* button = group.button(id)) button->setChecked(true);
}

}  // namespace

TDlgKenMenu::TDlgKenMenu(QWidget* parent) : QDialog(parent) {
  setObjectName("TDlgKenMenu");
  setWindowTitle("Kenar Menü Ayarlar");
  resize(258, 248);
  auto* grid = new QGridLayout(this);
  bicim_ = AddChoices("rgBicim", "Biçim", {"Windows &98", "Windows &2000", "Windows &XP"});
  // The button group's parent is the group box AddChoices made, so the box, not the group, goes
  // onto the grid.
  grid->addWidget(qobject_cast<QWidget*>(bicim_->parent()), 0, 0);
  grad_ = AddChoices("rgGrad", "Gölgeleme", {"&Yatay", "&Düşey", "Y&ok"});
  grid->addWidget(qobject_cast<QWidget*>(grad_->parent()), 0, 1);

  auto* colours = new QGridLayout;
  colours->addWidget(new QLabel("Başlangıç Rengi :"), 0, 0);
  begin_ = AddColour("elCoBas", true);
  colours->addWidget(begin_, 0, 1);
  colours->addWidget(new QLabel("Bitiş Rengi :"), 1, 0);
  end_ = AddColour("ElCoBit", false);
  colours->addWidget(end_, 1, 1);
  grid->addLayout(colours, 1, 0, 1, 2);

  pos_ = AddChoices("rgPos", "Pozisyon", {"&Solda", "S&ağda"});
  grid->addWidget(qobject_cast<QWidget*>(pos_->parent()), 2, 0);
  auto* checks = new QVBoxLayout;
  kayit_ = new QCheckBox("Çıkışta Ayarları Kaydet", this);
  kayit_->setObjectName("ckbxKayit");
  orj_ = new QCheckBox("Orijinal Durum", this);
  orj_->setObjectName("ckbxOrj");
  checks->addWidget(kayit_);
  checks->addWidget(orj_);
  grid->addLayout(checks, 2, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 3, 0, 1, 2);
  // Load with a default SideBarSettings gives every control a start state before a caller loads
  // real values.
  Load({});
}

QButtonGroup* TDlgKenMenu::AddChoices(const char* name, const QString& title,
                                      const QStringList& choices) {
  auto* box = new QGroupBox(title, this);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < choices.size(); ++i) {
    auto* radio = new QRadioButton(choices[i], box);
    // The id is the choice's index, so Load and Settings exchange plain indices: for pos_, 0 is
    // "&Solda" and 1 is "S&ağda".
    group->addButton(radio, i);
    layout->addWidget(radio);
  }
  return group;
}

QPushButton* TDlgKenMenu::AddColour(const char* name, bool begin) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  button->setMinimumWidth(60);
  connect(button, &QPushButton::clicked, this, [this, begin] {
    const QColor chosen =
        QColorDialog::getColor(ToQColor(begin ? beginColour_ : endColour_), this);
    // A cancelled picker gives an invalid colour, and the stored value stays as it was.
    if (!chosen.isValid()) return;
    // Red goes in the low byte, green in the next and blue in the third: pure blue (0, 0, 255)
    // packs to 255 << 16 = 16711680.
    SetColour(begin, chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
  });
  return button;
}

// Keeps the packed value for Settings and shows it as the button's background; the button's own
// colour is never read back.
void TDlgKenMenu::SetColour(bool begin, int colour) {
  (begin ? beginColour_ : endColour_) = colour;
  (begin ? begin_ : end_)
      ->setStyleSheet("background-color: " + ToQColor(colour).name() + ";");
}

void TDlgKenMenu::Load(const SideBarSettings& settings) {
  Choose(*bicim_, settings.look.paintStyle);
  Choose(*grad_, settings.look.fillStyle);
  Choose(*pos_, settings.right ? 1 : 0);
  SetColour(true, settings.look.begin);
  SetColour(false, settings.look.end);
  kayit_->setChecked(settings.store);
  orj_->setChecked(false);
}

SideBarSettings TDlgKenMenu::Settings() const {
  SideBarSettings settings;
  // checkedId gives -1 for a group with no button checked.
  settings.look = {beginColour_, endColour_, bicim_->checkedId(), grad_->checkedId()};
  settings.right = pos_->checkedId() == 1;
  settings.store = kayit_->isChecked();
  return settings;
}

bool TDlgKenMenu::Original() const {
  return orj_->isChecked();
}

}  // namespace varn
