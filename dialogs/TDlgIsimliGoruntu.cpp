/*
 * Lists named views from DialogValues and turns any action button, a double click, or Enter on a
 * current row into an accepted dialog that carries its action. Values returns the input values
 * with "Satir" and "Islem" overwritten. "İptal" rejects the dialog and leaves action_ empty.
 */
#include "dialogs/TDlgIsimliGoruntu.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "commands/ParametersDialog.h"
#include "dialogs/ActionButtons.h"

namespace varn {
TDlgIsimliGoruntu::TDlgIsimliGoruntu(const DialogValues& values, QWidget* parent)
    : QDialog(parent), values_(values), list_(new QListWidget(this)) {
  setObjectName("TDlgIsimliGoruntu");
  setWindowTitle("İsimli Görüntüler");
  list_->setObjectName("lbGoruntu");
  list_->setToolTip("Çift Tıkla veya  enter..");
  // Names come from the keys "Isim1" to "IsimN", where N is "SatirSayisi". A missing key gives an
  // empty row, so row k always holds name k.
  const int rows = IntegerValue(values, "SatirSayisi");
  for (int k = 1; k <= rows; ++k) {
    const std::string* name = DialogValue(values, "Isim" + std::to_string(k));
    list_->addItem(name ? QString::fromStdString(*name) : QString());
  }
  // "Satir" is 1-based; a value out of range, such as 0 or N+1, leaves no current row.
  if (const int current = IntegerValue(values, "Satir"); current >= 1 && current <= rows) {
    list_->setCurrentRow(current - 1);
  }
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Press("Goster"); });
  list_->installEventFilter(this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0, 6, 1);
  constexpr ActionButton kButtons[] = {{"&Ekle", "btnEkle", "Ekle", false},
                                       {"&Kaldır", "btnKaldir", "Kaldir", true},
                                       {"&Değiştir", "btnDegistir", "Degistir", true},
                                       {"Göster", "btnGoster", "Goster", true},
                                       {"OK", "OKBtn", "", false}};
  int row = 0;
  for (QPushButton* button : MakeActionButtons(this, kButtons, rows > 0,
                                               [this](const std::string& a) { Press(a); })) {
    // Only OK becomes the default button, and each button goes one grid row further down column 1,
    // with "İptal" below the last.
    button->setDefault(button->objectName() == "OKBtn");
    layout->addWidget(button, row++, 1);
  }
  auto* cancel = new QPushButton("İptal", this);
  cancel->setObjectName("CancelBtn");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(cancel, row, 1);
}

void TDlgIsimliGoruntu::Press(const std::string& action) {
  action_ = action;
  accept();
}

DialogValues TDlgIsimliGoruntu::Values() const {
  DialogValues values = values_;
  // The row is turned back into a 1-based number. An empty list gives 0, and so does a list with
  // no current row, since -1 + 1 = 0.
  SetDialogValue(values, "Satir", std::to_string(list_->count() == 0 ? 0 : list_->currentRow() + 1));
  SetDialogValue(values, "Islem", action_);
  return values;
}

bool TDlgIsimliGoruntu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter with no current row is not consumed and passes on to QDialog.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
      Press("Goster");
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varn
