/*
 * Builds a layer-change dialog from DialogValues: eleven check boxes two to a row, then the old
 * and new layer fields, then OK and "İptal". Values writes back each input entry whose name
 * matches a child check box ("1" or "0") or edit (its text) and leaves other entries unchanged. A
 * double click in a field asks services_.chooseLayer for a layer, and Enter checks the field with
 * LayerFieldValid against layerCount.
 */
#include "dialogs/TDlgTabDeg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "commands/LayerChange.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// The names are looked up in DialogValues by the constructor and found again as child names by
// Values.
constexpr struct {
  const char* name;
  const char* caption;
} kBoxes[] = {
    {"cbHat", "&Hat"},          {"cbYazi", "Ya&zı"},       {"cbSembol", "&Sembol"},
    {"cbBolge", "&Bölge"},      {"cbnokta", "&Nokta"},     {"cbPoligon", "&Poligon"},
    {"cbDogru", "&Doğru"},      {"cbDaire", "Dai&re"},     {"cbYay", "&Yay"},
    {"cbDiziHat", "D&izi Hat"}, {"cbnirengi", "Niren&gi"},
};

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Returns the first matching entry. A missing name gives an empty string, so a box is ticked only
// by an exact "1".
std::string TextOf(const DialogValues& values, std::string_view name) {
  for (const auto& [control, text] : values) {
    if (control == name) return text;
  }
  return {};
}

}  // namespace

TDlgTabDeg::TDlgTabDeg(const DialogValues& values, Services services, QWidget* parent)
    : QDialog(parent), values_(values), services_(std::move(services)) {
  setObjectName("TDlgTabDeg");
  setWindowTitle("Tabaka Değiştirme");
  resize(185, 201);
  auto* grid = new QGridLayout(this);
  int i = 0;
  for (const auto& box : kBoxes) {
    auto* check = new QCheckBox(QString::fromUtf8(box.caption), this);
    check->setObjectName(box.name);
    check->setChecked(TextOf(values, box.name) == "1");
    // Boxes 0 to 10 fill rows 0 to 5; box 10 lands alone at row 5, column 0.
    grid->addWidget(check, i / 2, i % 2);
    ++i;
  }
  // (11 + 1) / 2 = 6 is the first free row; an odd count rounds up past the half-filled row.
  int row = (i + 1) / 2;
  const auto field = [&](const char* caption, const char* name, const char* hint) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    auto* edit = new QLineEdit(Q(TextOf(values, name)), this);
    edit->setObjectName(name);
    edit->setToolTip(QString::fromUtf8(hint));
    // The filter handles both the double click and Enter for this field.
    edit->installEventFilter(this);
    // The label's mnemonic then moves focus to this edit.
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
  };
  field("&Eski Tabaka No :", "edEtno", "Tabaka no gir veya çift tıkla, * konursa tüm tabakalar...");
  field("Ye&ni Tabaka No :", "edYtno", "Tabaka no gir veya çift tıkla");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKBtn");
  // Neither button turns into the default when it takes focus.
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton("İptal", this);
  cancel->setObjectName("CancelBtn");
  cancel->setAutoDefault(false);
  grid->addWidget(ok, row, 0);
  grid->addWidget(cancel, row, 1);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

DialogValues TDlgTabDeg::Values() const {
  DialogValues values = values_;
  for (auto& [name, text] : values) {
    // A name that is neither a check box nor an edit keeps its input text.
    if (const auto* check = findChild<QCheckBox*>(QString::fromStdString(name))) {
      text = std::string(1, check->isChecked() ? '1' : '0');
    } else if (const auto* edit = findChild<QLineEdit*>(QString::fromStdString(name))) {
      text = edit->text().toStdString();
    }
  }
  return values;
}

void TDlgTabDeg::ChooseLayerFor(QLineEdit* field) {
  // Without a chooser, a double click does nothing.
  if (!services_.chooseLayer) return;
  // If no layer comes back, the field is left as it was.
  if (const std::optional<int> layer = services_.chooseLayer()) {
    field->setText(QString::number(*layer));
  }
}

void TDlgTabDeg::CheckField(QLineEdit* field) {
  // An invalid number shows a message, when a message service is set, and focus stays in the
  // field.
  if (!LayerFieldValid(field->text().toStdString(), services_.layerCount)) {
    if (services_.message) services_.message(QString::fromUtf8(CadMessage(Cad::kBadLayer)));
    return;
  }
  focusNextChild();
}

bool TDlgTabDeg::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  // Only line edits are handled here; every other watched object goes to QDialog.
  if (field == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonDblClick) {
    ChooseLayerFor(field);
    // The double click is consumed, so the edit's own double-click handling does not run.
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CheckField(field);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varn
