/*
 * Edits a layer table in place through a LayerTableEdit; grid row r shows layer r + 1. Every
 * double-click, cell edit or button writes straight into edit_ and then calls Fill, which rewrites
 * the texts and repaints, so the grid mirrors edit_. LayerCellDelegate draws the switch, colour,
 * line-type and flag cells from edit_; only the number, name and thickness live in items. Pickers,
 * text input, file choosers and messages come from Services, and an action whose service is
 * missing does nothing. The two list fields take layer-number lists: Enter applies only the list,
 * while the arrow button applies the list and the selected rows.
 */
#include "dialogs/TGlTabkDF.h"

#include <functional>

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "graphics/LineTypeSample.h"
#include "graphics/QPainterCanvas.h"
#include "messages/Catalogues.h"
#include "model/LayerTableEdit.h"
#include "model/NumberList.h"
#include "projectfile/LayerFile.h"

namespace varn {
namespace {

// The seven columns' pixel widths in column order; the font-fitting tests measure texts against
// them.
constexpr int kWidths[] = {25, 46, 101, 42, 152, 46, 40};
// Room a header section takes around its text, and the smallest readable heading.
constexpr int kHeadingPadding = 8;
constexpr double kSmallestHeadingPoints = 6.5;
// Fixed row height, set as the vertical header's default section size.
constexpr int kRowHeight = 20;

// The font made smaller in half points until `fits` says its text fits, but
// not below the smallest readable size.
QFont FittedFont(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
  // A font sized in pixels reports pointSizeF -1, so the loop stops at once and the font is
  // returned unchanged. For example, a 9-point heading that only fits at 7.5 steps through 9, 8.5,
  // 8 and 7.5.
  while (!fits(QFontMetrics(font)) && font.pointSizeF() > kSmallestHeadingPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}
constexpr char kFileTitle[] = "Tabaka Dosyası Seçiniz";
// Title and filter are passed to the file services as they are; the filter's entries are separated
// by "|".
constexpr char kFileFilter[] = "Velka Tabaka Dosyası (*.tbk)|*.tbk|Tüm Dosyalar (*.*)|*.*|";
// Shown in the help page that ToggleHelp swaps in for the grid.
constexpr char kHelpText[] =
    "<b>TABAKA</b><br><br>"
    "<b>Aç/Kapa</b>: çift tıklayınca tabaka açılır veya kapanır; aktif tabaka hep açık kalır.<br>"
    "<b>İsim</b>, <b>Kalınlık</b>: çift tıklayıp yazınız (isim en çok 16 harf).<br>"
    "<b>Renk</b>: çift tıklayınca renk seçilir.<br>"
    "<b>Çizgi Tipi</b>: çift tıklayınca çizgi tipleri (0-90) listelenir.<br>"
    "<b>Blastro</b>: çift tıklayınca hat uçlarındaki daireler açılır veya kapanır.<br>"
    "Bir satıra sağ tıklamak o tabakayı aktif yapar.<br><br>"
    "<b>Tabaka Aç / Kapa</b> alanlarına tabaka numaraları yazılır: 1-9,13,21 "
    "1'den 9'a kadar, 13 ve 21; 1+9 ise 1, 3, 5, 7, 9 demektir. Enter listeyi uygular; "
    "yanındaki düğme listeyi ve seçili satırları uygular.<br>"
    "Renk ve Blastro düğmeleri seçili satırlara uygulanır.";

// Reads UTF-8 with an explicit length, so the view does not need a terminating zero.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CadText(Cad number) {
  return Q(CadMessage(number));
}

// Unpacks a Windows RGB integer, red in the low byte, the form layer colours are kept in.
QColor Rgb(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Draws the pictures of the switch, colour, line-type and flag columns; the
// others are text.
class LayerCellDelegate : public QStyledItemDelegate {
 public:
  // Holds references only, so the edit and the line-type library must outlive the delegate.
  LayerCellDelegate(const LayerTableEdit& edit, const LineTypeLibrary& lineTypes, QObject* parent)
      : QStyledItemDelegate(parent), edit_(edit), lineTypes_(lineTypes) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int k = index.row() + 1;
    const int column = index.column();
    // Rows beyond the table, and the number, name and thickness columns, are drawn as ordinary
    // items from their text.
    if (!edit_.Has(k) || column == TGlTabkDF::kNumber || column == TGlTabkDF::kName ||
        column == TGlTabkDF::kThickness) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const LayerRecord& layer = edit_.Layer(k);
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The background is filled first, so a selected row keeps its highlight under the picture.
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPoint c = r.center();
    switch (column) {
      case TGlTabkDF::kSwitch:
        DrawSwitch(*painter, c, layer.IsOn());
        break;
      case TGlTabkDF::kColour:
        painter->setPen(Qt::black);
        painter->setBrush(Rgb(layer.colour));
        // Inset a few pixels, so the colour box with its black border sits inside the cell.
        painter->drawRect(r.adjusted(4, 3, -5, -4));
        break;
      case TGlTabkDF::kLineType: {
        // The sample is drawn into an image one pixel smaller on each side and placed with that
        // margin. The inner braces end the canvas before its image is copied into the cell.
        QImage image(r.width() - 2, r.height() - 2, QImage::Format_RGB32);
        {
          QPainterCanvas canvas(image);
          DrawLineTypeSample(canvas, lineTypes_, layer.lineType, layer.colour, layer.thickness,
                             {0, 0, image.width(), image.height()});
        }
        painter->drawImage(r.left() + 1, r.top() + 1, image);
        break;
      }
      case TGlTabkDF::kPlot:
        // A set flag is drawn as a white circle with a short line to its left; an unset one as a
        // light grey ring only.
        painter->setPen(QPen(layer.plotFlag ? Qt::black : Qt::lightGray, 2));
        painter->setBrush(layer.plotFlag ? QColor(Qt::white) : QColor(Qt::transparent));
        painter->drawEllipse(c, 5, 5);
        if (layer.plotFlag) painter->drawLine(c - QPoint(12, 0), c - QPoint(5, 0));
        break;
      default:
        break;
    }
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == TGlTabkDF::kName) {
      // Name edits stop at the record's capacity, the same limit CellEdited applies.
      line->setMaxLength(LayerRecord::kNameCapacity);
    }
    return editor;
  }

  // The thickness is edited with three decimals and shown with two.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    const int k = index.row() + 1;
    // Other columns, and rows without a layer, get the item's own text.
    if (line && index.column() == TGlTabkDF::kThickness && edit_.Has(k)) {
      line->setText(Q(FormatFixed(edit_.Layer(k).thickness, 3)));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

 private:
  // An open switch is a lit lamp, a closed one a dark lamp with a bar.
  static void DrawSwitch(QPainter& painter, QPoint c, bool on) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(on ? QColor(255, 220, 0) : QColor(70, 70, 70));
    painter.drawEllipse(c, 6, 6);
    if (!on) {
      painter.setPen(QPen(QColor(220, 0, 0), 2));
      painter.drawLine(c + QPoint(-5, 5), c + QPoint(5, -5));
    }
  }

  // References into the dialog's edit and library; the delegate owns neither.
  const LayerTableEdit& edit_;
  const LineTypeLibrary& lineTypes_;
};

QPushButton* Button(QWidget* parent, const QString& caption, const char* name,
                    const QString& hint = {}) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // No auto-default, so giving one of these buttons focus does not make Enter press it.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

}  // namespace

// row is 1-based and picks the current row; if there is no layer at that number, no current cell
// is set.
TGlTabkDF::TGlTabkDF(LayerTableEdit& edit, int row, const LineTypeLibrary& lineTypes,
                     std::filesystem::path folder, Services services, QWidget* parent)
    : QDialog(parent),
      edit_(edit),
      lineTypes_(lineTypes),
      folder_(std::move(folder)),
      services_(std::move(services)) {
  setObjectName("TGlTabkDF");
  setWindowTitle(CadText(Cad::kLayerWord));
  resize(500, 460);
  auto* layout = new QVBoxLayout(this);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("sgTabaka");
  grid_->setColumnCount(7);
  // Column 0 has no heading; the other six come from the catalogue in order.
  QStringList headings{""};
  for (int i = 0; i < 6; ++i) headings << CadText(CadAfter(Cad::kFirstLayerHeading, i));
  grid_->setHorizontalHeaderLabels(headings);
  for (int c = 0; c < 7; ++c) grid_->setColumnWidth(c, kWidths[c]);
  // The columns keep their designed widths; the headings, and the layer
  // numbers from 100 on, get a font small enough to show them whole there.
  const QFont headingFont = FittedFont(grid_->horizontalHeader()->font(), [&](const QFontMetrics& m) {
    for (int c = 0; c < 7; ++c) {
      if (m.horizontalAdvance(headings[c]) + kHeadingPadding > kWidths[c]) return false;
    }
    return true;
  });
  // Sized so that "999" fits the number column; Fill uses this font only for numbers of more than
  // two digits.
  numberFont_ = FittedFont(grid_->font(), [](const QFontMetrics& m) {
    return m.horizontalAdvance(QStringLiteral("999")) + kHeadingPadding <= kWidths[kNumber];
  });
  grid_->horizontalHeader()->setFont(headingFont);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Only name and thickness items are editable, so double-clicks on other cells reach
  // DoubleClickCell without opening an editor.
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  grid_->setItemDelegate(new LayerCellDelegate(edit_, lineTypes_, grid_));
  // With tracking on, the viewport gets MouseMove without a button held, which eventFilter turns
  // into column hints; the same filter catches right clicks.
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, &TGlTabkDF::DoubleClickCell);
  // cellChanged also fires while Fill sets texts, and filling_ keeps CellEdited from treating
  // those as user edits.
  connect(grid_, &QTableWidget::cellChanged, this, &TGlTabkDF::CellEdited);

  auto* help = new QTextBrowser(this);
  help->setObjectName("HelpText");
  help->setHtml(QString::fromUtf8(kHelpText));
  pages_ = new QStackedWidget(this);
  pages_->addWidget(grid_);
  pages_->addWidget(help);
  layout->addWidget(pages_, 1);

  auto* lists = new QHBoxLayout;
  const auto listRow = [&](const char* caption, const char* fieldName, const char* buttonName,
                           bool on) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    auto* field = new QLineEdit(this);
    field->setObjectName(fieldName);
    // Enter in this field is caught in eventFilter and applies the field's list.
    field->installEventFilter(this);
    label->setBuddy(field);
    QPushButton* apply =
        Button(this, "->", buttonName,
               on ? "Listedeki ve seçili tabakaları aç" : "Listedeki ve seçili tabakaları kapa");
    connect(apply, &QPushButton::clicked, this, [this, on] { ApplyListAndSelection(on); });
    lists->addWidget(label);
    lists->addWidget(field, 1);
    lists->addWidget(apply);
    return field;
  };
  onField_ = listRow("Tabaka &Aç", "edTabakaAc", "btTabakaAc", true);
  offField_ = listRow("Tabaka &Kapa", "edTabakaKapa", "btTabakaKapa", false);
  layout->addLayout(lists);

  auto* tools = new QHBoxLayout;
  QPushButton* plotOn =
      Button(this, CadText(Cad::kFlagHeading) + " +", "btBlastroAc", "Seçilenlere Blastro koy");
  QPushButton* plotOff = Button(this, CadText(Cad::kFlagHeading) + " -", "btBlastroKapa",
                                "Seçilenlerden Blastro kaldır");
  QPushButton* colour = Button(this, CadText(Cad::kColourHeading), "RenkButonu",
                               "Seçilenlerin Hepsine Aynı Rengi Ata");
  QPushButton* add = Button(this, "Y&eni", "btYeni");
  QPushButton* save = Button(this, "Kaydet", "btKaydet", "Tabaka Bilgilerini Dosyaya Kaydet");
  QPushButton* load = Button(this, "Yükle", "btYukle", "Tabaka Bilgilerini Dosyadan Yükle");
  for (QPushButton* b : {plotOn, plotOff, colour, add, save, load}) tools->addWidget(b);
  layout->addLayout(tools);
  connect(plotOn, &QPushButton::clicked, this, [this] { SetPlotOfSelection(true); });
  connect(plotOff, &QPushButton::clicked, this, [this] { SetPlotOfSelection(false); });
  connect(colour, &QPushButton::clicked, this, &TGlTabkDF::ColourSelection);
  connect(add, &QPushButton::clicked, this, &TGlTabkDF::NewLayer);
  connect(save, &QPushButton::clicked, this, &TGlTabkDF::SaveToFile);
  connect(load, &QPushButton::clicked, this, &TGlTabkDF::LoadFromFile);

  auto* closing = new QHBoxLayout;
  helpButton_ = Button(this, CadText(Cad::kHelp), "btYardim");
  QPushButton* ok = Button(this, "OK", "OKBtn");
  QPushButton* draw = Button(this, "Ok&&Çiz", "OKCizBtn");
  QPushButton* cancel = Button(this, "İptal", "CancelBtn");
  closing->addWidget(helpButton_);
  closing->addStretch(1);
  for (QPushButton* b : {ok, draw, cancel}) closing->addWidget(b);
  layout->addLayout(closing);
  connect(helpButton_, &QPushButton::clicked, this, &TGlTabkDF::ToggleHelp);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(draw, &QPushButton::clicked, this, [this] { done(kDrawResult); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  Fill();
  if (edit_.Has(row)) grid_->setCurrentCell(row - 1, kName);
  // Nothing is selected at first: the buttons for selected rows act on what
  // the user picks, and the active layer shows in red.
  grid_->clearSelection();
}

// Returns the 1-based layer number, or 0 when the grid has no current row.
int TGlTabkDF::CurrentRow() const {
  return grid_->currentRow() + 1;
}

QString TGlTabkDF::HintAt(int x) {
  // Maps the x position to one of five hint texts: x = 30 gives the second, x = 160 the fourth,
  // and anything from 200 up the fifth.
  const int hint = x <= 23 ? 0 : x <= 74 ? 1 : x < 150 ? 2 : x < 200 ? 3 : 4;
  return CadText(CadAfter(Cad::kFirstLayerHint, hint));
}

void TGlTabkDF::Fill() {
  // Items are reused, so the current row and the selection stay as they are.
  filling_ = true;
  // Rows are added or dropped to match Count; items are created only where missing, with name and
  // thickness editable.
  grid_->setRowCount(edit_.Count());
  for (int k = 1; k <= edit_.Count(); ++k) {
    const LayerRecord& layer = edit_.Layer(k);
    const bool active = k == edit_.Active();
    const QString texts[7] = {
        QString::number(k), {}, Q(layer.name), {}, {}, {}, Q(FormatFixed(layer.thickness, 2))};
    for (int c = 0; c < 7; ++c) {
      QTableWidgetItem* item = grid_->item(k - 1, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (c == kName || c == kThickness) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        if (c == kNumber) item->setTextAlignment(Qt::AlignCenter);
        if (c == kThickness) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(k - 1, c, item);
      }
      item->setText(texts[c]);
      // A number with three or more digits takes the smaller numberFont_, so it fits the narrow
      // column.
      if (c == kNumber && texts[c].size() > 2) item->setFont(numberFont_);
      if (c == kNumber || c == kName) {
        // The active layer's number and name are red; all other rows use the palette's text
        // colour.
        item->setForeground(active ? QBrush(Qt::red) : grid_->palette().text());
      }
    }
  }
  grid_->viewport()->update();
  filling_ = false;
}

void TGlTabkDF::CellEdited(int row, int column) {
  // Ignores the changes Fill itself makes, including those from the Fill call at the end of this
  // method.
  if (filling_) return;
  const int k = row + 1;
  if (!edit_.Has(k)) return;
  const QString text = grid_->item(row, column)->text();
  if (column == kName) {
    // A longer name, pasted for instance, keeps only its first kNameCapacity characters.
    edit_.EditLayer(k).name = text.left(LayerRecord::kNameCapacity).toStdString();
  } else if (column == kThickness) {
    // A text that is not a number leaves the thickness as it was.
    if (const std::optional<double> t = ParseReal(text.toStdString())) {
      edit_.EditLayer(k).thickness = static_cast<float>(*t);
    }
  }
  // Fill rewrites the edited cell, so a thickness typed as 0.125 is shown with two decimals, and a
  // non-number is replaced by the old value.
  Fill();
}

void TGlTabkDF::DoubleClickCell(int row, int column) {
  const int k = row + 1;
  if (!edit_.Has(k)) return;
  LayerRecord& layer = edit_.EditLayer(k);
  switch (column) {
    case kSwitch:
      edit_.Toggle(k);
      break;
    case kPlot:
      // Toggles the flag between 0 and 1, whatever nonzero value it held.
      layer.plotFlag = layer.plotFlag ? 0 : 1;
      break;
    case kColour:
      // Without a chooseColour service, the colour cell does nothing.
      if (services_.chooseColour) {
        if (const std::optional<int> colour = services_.chooseColour(layer.colour)) {
          layer.colour = *colour;
        }
      }
      break;
    case kLineType:
      if (services_.chooseLineType) {
        if (const std::optional<int> type =
                services_.chooseLineType(k, layer.lineType, layer.colour)) {
          layer.lineType = static_cast<std::int16_t>(*type);
        }
      }
      break;
    // Number, name and thickness clicks return without Fill; the two text columns open their
    // editor instead.
    default:
      return;
  }
  Fill();
}

void TGlTabkDF::MakeActive(int row) {
  edit_.MakeActive(row + 1);
  Fill();
}

std::optional<std::vector<int>> TGlTabkDF::ListedLayers(QLineEdit* field) {
  // Numbers outside 1 to Count are rejected by the parser. Its message is shown and the whole list
  // is dropped.
  NumberList list =
      ParseNumberList(field->text().toStdString(), CadMessage(Cad::kLayerWord), 1, edit_.Count());
  if (list.message) {
    if (services_.message) services_.message(Q(*list.message));
    return std::nullopt;
  }
  return std::move(list.numbers);
}

// Returns false for a bad list, so ApplyListAndSelection then leaves the selected rows alone as
// well.
bool TGlTabkDF::ApplyList(bool on) {
  const std::optional<std::vector<int>> layers = ListedLayers(on ? onField_ : offField_);
  if (!layers) return false;
  if (on) {
    edit_.SwitchOn(*layers);
  } else {
    edit_.SwitchOff(*layers);
  }
  Fill();
  return true;
}

// Returns the 1-based numbers of fully selected rows, in ascending order.
std::vector<int> TGlTabkDF::SelectedLayers() const {
  std::vector<int> layers;
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) {
    layers.push_back(index.row() + 1);
  }
  std::ranges::sort(layers);
  return layers;
}

void TGlTabkDF::ApplyListAndSelection(bool on) {
  if (!ApplyList(on)) return;
  if (on) {
    edit_.SwitchOn(SelectedLayers());
  } else {
    edit_.SwitchOff(SelectedLayers());
  }
  Fill();
}

void TGlTabkDF::SetPlotOfSelection(bool on) {
  edit_.SetPlotFlag(SelectedLayers(), on);
  Fill();
}

void TGlTabkDF::ColourSelection() {
  if (!services_.chooseColour) return;
  // With no current row (CurrentRow 0), the picker starts from layer 1's colour; with no layers at
  // all, it starts from 0.
  const int k = std::max(1, CurrentRow());
  const std::optional<int> colour =
      services_.chooseColour(edit_.Has(k) ? edit_.Layer(k).colour : 0);
  if (!colour) return;
  // The colour goes to the layers listed in the "Tabaka Aç" field plus the selected ones. A bad
  // list cancels the change after the colour has been picked.
  std::optional<std::vector<int>> layers = ListedLayers(onField_);
  if (!layers) return;
  const std::vector<int> selected = SelectedLayers();
  layers->insert(layers->end(), selected.begin(), selected.end());
  edit_.SetColour(*layers, *colour);
  Fill();
}

void TGlTabkDF::NewLayer() {
  if (!services_.inputText) return;
  const int next = edit_.Count() + 1;
  // For the fourth layer, the default name is the layer word followed by 4.
  const std::optional<QString> name = services_.inputText(
      QString::number(next) + CadText(Cad::kNewLayerPrompt),
      CadText(Cad::kLayerWord) + QString::number(next), CadText(Cad::kNewLayerTitle));
  if (!name) return;
  const int k = edit_.AddLayer(name->left(LayerRecord::kNameCapacity).toStdString());
  // AddLayer returns 0 when no layer was added; otherwise its 1-based number, and that row becomes
  // the only selected one.
  if (k == 0) return;
  Fill();
  grid_->clearSelection();
  grid_->selectRow(k - 1);
}

void TGlTabkDF::SaveToFile() {
  if (!services_.saveFile) return;
  const std::optional<QString> chosen = services_.saveFile(
      QString::fromUtf8(kFileTitle), QString::fromUtf8(kFileFilter), Q(folder_.string()));
  if (!chosen) return;
  std::filesystem::path path = chosen->toStdString();
  // A name without an extension gets ".tbk". The chosen folder is remembered for the next file
  // dialog even if writing fails.
  if (!path.has_extension()) path += ".tbk";
  folder_ = path.parent_path();
  if (!WriteLayerFile(path, edit_.Layers()) && services_.message) {
    services_.message(Q(path.string()) + " dosyası yazılamadı !");
  }
}

void TGlTabkDF::LoadFromFile() {
  if (!services_.openFile) return;
  const std::optional<QString> chosen = services_.openFile(
      QString::fromUtf8(kFileTitle), QString::fromUtf8(kFileFilter), Q(folder_.string()));
  if (!chosen) return;
  const std::filesystem::path path = chosen->toStdString();
  folder_ = path.parent_path();
  LayerFileContents contents;
  // If reading throws, the table is left untouched and the file is reported.
  try {
    contents = ReadLayerFile(ReadWholeFile(path));
  } catch (const std::exception&) {
    if (services_.message) services_.message(Q(path.string()) + " dosyası okunamadı !");
    return;
  }
  // Layers read before an error are still put in, and the error is reported afterwards.
  edit_.ReplaceLayers(std::move(contents.layers));
  Fill();
  if (contents.error && services_.message) {
    services_.message(Q(LayerFileErrorMessage(path, *contents.error)));
  }
}

void TGlTabkDF::ToggleHelp() {
  // Page 0 is the grid and page 1 the help; the button caption switches between help and close.
  const bool showHelp = pages_->currentIndex() == 0;
  pages_->setCurrentIndex(showHelp ? 1 : 0);
  helpButton_->setText(CadText(showHelp ? Cad::kHelpClose : Cad::kHelp));
}

bool TGlTabkDF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      grid_->viewport()->setToolTip(
          HintAt(static_cast<QMouseEvent*>(event)->position().toPoint().x()));
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      // A right click makes the row under the mouse active. The click is consumed even below the
      // last row, so a right click never changes the selection.
      const int row = grid_->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
      if (row >= 0) MakeActive(row);
      return true;
    }
    // Other viewport events go on to the grid unchanged.
    return false;
  }
  if ((watched == onField_ || watched == offField_) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both the main Return key and the keypad Enter apply the list; consuming the key keeps it
    // from reaching the dialog.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ApplyList(watched == onField_);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varn
