/*
 * Shows the reference projects from DialogValues in a two-column grid: a read-only path and a
 * checkable column whose text follows its tick. Each action button stores its action and accepts
 * the dialog. Values copies the input values and overwrites "AcikN" for every row, along with
 * "Satir" and "Islem". "İptal" rejects the dialog with no action.
 */
#include "dialogs/TDlgReferans.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "commands/ParametersDialog.h"
#include "dialogs/ActionButtons.h"

namespace varn {
namespace {

constexpr int kPathColumn = 0;
constexpr int kShownColumn = 1;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Called once when each row is built and again on every itemChanged in the tick column.
void ShowTick(QTableWidgetItem& item) {
  item.setText(item.checkState() == Qt::Checked ? "Açık" : "Kapalı");
}

}  // namespace

TDlgReferans::TDlgReferans(const DialogValues& values, QWidget* parent)
    : QDialog(parent), values_(values), grid_(new QTableWidget(this)) {
  setObjectName("TDlgReferans");
  setWindowTitle("Referans Projeler");
  resize(454, 213);
  const int rows = IntegerValue(values, "SatirSayisi");
  grid_->setObjectName("sgref");
  grid_->setColumnCount(2);
  grid_->setRowCount(rows);
  grid_->setHorizontalHeaderLabels({"Proje", ""});
  grid_->horizontalHeader()->setSectionResizeMode(kPathColumn, QHeaderView::Stretch);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int r = 0; r < rows; ++r) {
    const std::string n = std::to_string(r + 1);
    // A missing "YolN" gives an empty path.
    const std::string* path = DialogValue(values, "Yol" + n);
    auto* pathItem = new QTableWidgetItem(path ? Q(*path) : QString());
    // Without ItemIsEditable the path can be selected but not edited.
    pathItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid_->setItem(r, kPathColumn, pathItem);
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const std::string* shown = DialogValue(values, "Acik" + n);
    // Only an exact "0" unticks a row; a missing key or any other text, such as "1" or an empty
    // value, ticks it.
    tick->setCheckState(shown && *shown == "0" ? Qt::Unchecked : Qt::Checked);
    ShowTick(*tick);
    grid_->setItem(r, kShownColumn, tick);
  }
  // This is connected after the rows are filled, so building the rows does not run it.
  connect(grid_, &QTableWidget::itemChanged, this, [](QTableWidgetItem* item) {
    if (item->column() == kShownColumn) ShowTick(*item);
  });
  if (const int current = IntegerValue(values, "Satir"); current >= 1 && current <= rows) {
    // "Satir" is 1-based; a value out of range leaves no current cell.
    grid_->setCurrentCell(current - 1, kPathColumn);
  }

  auto* layout = new QGridLayout(this);
  layout->addWidget(grid_, 0, 0, 1, 6);
  constexpr ActionButton kButtons[] = {{"&Ekle", "btnEkle", "Ekle", false},
                                       {"&Kaldır", "btnKaldir", "Kaldir", true},
                                       {"&Tabaka", "btnTabaka", "Tabaka", true},
                                       {"&Parametre", "btnParametre", "Parametre", true},
                                       {"OK", "OKBtn", "", false}};
  int column = 0;
  for (QPushButton* button : MakeActionButtons(this, kButtons, rows > 0,
                                               [this](const std::string& a) { Press(a); })) {
    button->setDefault(button->objectName() == "OKBtn");
    // The buttons go left to right along grid row 1, with "İptal" after the last one.
    layout->addWidget(button, 1, column++);
  }
  auto* cancel = new QPushButton("İptal", this);
  cancel->setObjectName("CancelBtn");
  cancel->setAutoDefault(false);
  layout->addWidget(cancel, 1, column);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void TDlgReferans::Press(const std::string& action) {
  action_ = action;
  accept();
}

DialogValues TDlgReferans::Values() const {
  DialogValues values = values_;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    // Every row has its tick item, since the constructor set both columns for each row.
    const bool on = grid_->item(r, kShownColumn)->checkState() == Qt::Checked;
    SetDialogValue(values, "Acik" + std::to_string(r + 1), on ? "1" : "0");
  }
  // An empty grid gives 0, and so does a grid with no current row.
  SetDialogValue(values, "Satir", std::to_string(grid_->rowCount() == 0 ? 0 : grid_->currentRow() + 1));
  SetDialogValue(values, "Islem", action_);
  return values;
}

}  // namespace varn
