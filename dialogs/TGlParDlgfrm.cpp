/*
 * Builds the parameter dialog from the block's control table. The constructor makes one widget for
 * each table entry, plus the font box, the style boxes, "Otomatik Seçim" and the count labels, and
 * registers each in controls_ under its name. Only then does it lay out the seven pages. Every
 * later step finds its widget by that name: LoadValues and SaveValues move texts in and out by
 * name, and the font and colour pickers build names such as "Ed" + kind + "Font". Colours travel
 * as Windows RGB integers held in read-only fields that paint themselves in that colour.
 */
#include "dialogs/TGlParDlgfrm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/Numbers.h"
#include "dialogs/EnterMovesOn.h"

namespace varn {
namespace {

// The pages are made in ParameterPage order, so the widget at index i becomes the tab at position
// i with caption kParameterPageCaptions[i].
constexpr int kPageCount = 7;
// A page with more rows than this lays them out in two columns.
constexpr int kRowsPerColumn = 11;

// One row of the page "Fontlar". A kind whose hasColour is false, such as "Kot", gets no colour
// button and no swatch.
struct LabelFontRow {
  const char* kind;  // the part of the control names that names the kind
  bool hasColour;
};
// In the order of TGlParDlgfrm::LabelFont.
constexpr LabelFontRow kLabelFonts[] = {
    {"Nokta", true}, {"Kot", false}, {"Poligon", true}, {"Nirengi", true}, {"Karelaj", true}};

// The entity counts of "Bilgi Ve Polyaz".
constexpr struct {
  const char* name;
  const char* caption;
} kCounts[] = {{"lNokta", "Nokta :"},   {"lPoligon", "Poligon :"}, {"lNirengi", "Nirengi :"},
               {"lHat", "Hat :"},       {"lYazi", "Yazı :"},       {"lEleman", "Eleman :"},
               {"lBolge", "Bölge :"},   {"lSembol", "Sembol :"}};

// Unpacks a Windows RGB integer, which keeps red in the low byte: 0x0000FF gives pure red and
// 0xFF0000 pure blue.
QColor FromWindowsRgb(int rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The inverse of FromWindowsRgb. Alpha is dropped, so a round trip keeps only the three channels.
int ToWindowsRgb(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// Repaints a swatch from the number in its text. Light colours (lightness above 128) get black
// writing and dark ones white, so the number stays readable.
void ShowSwatch(QLineEdit& swatch) {
  const QColor colour = FromWindowsRgb(swatch.text().toInt());
  const QString text = colour.lightness() > 128 ? "black" : "white";
  swatch.setStyleSheet("background-color: " + colour.name() + "; color: " + text + ";");
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Puts widgets side by side with no margins, so the row lines up with the plain controls in a form
// column.
QWidget* Row(QWidget* page, std::initializer_list<QWidget*> widgets) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) layout->addWidget(w);
  return row;
}

}  // namespace

// Every control is created, and for a reference block disabled, before LayOutPages runs. The order
// matters because the buttons made during layout copy their enabled state from the control they
// serve.
TGlParDlgfrm::TGlParDlgfrm(bool reference, QStringList fonts, Services services, QWidget* parent)
    : QDialog(parent),
      reference_(reference),
      services_(std::move(services)),
      pages_(new QTabWidget(this)),
      enterFilter_(new EnterMovesOn(this)) {
  setObjectName("TGlParDlgfrm");
  setWindowTitle("PARAMETRELER");
  std::array<QWidget*, kPageCount> pages{};
  for (int i = 0; i < kPageCount; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QString("Sayfa%1").arg(i + 1));
    pageLayouts_[i] = new QVBoxLayout(pages[i]);
  }
  for (const ParameterControl& control : ParameterControls()) {
    QWidget* page = pages[static_cast<int>(control.page)];
    AddControl(control.name, MakeControl(control, page));
    // In a reference block, the settings of the open project's own drawing are shown but cannot be
    // changed.
    if (reference_ && control.ownProjectOnly) controls_.at(control.name)->setEnabled(false);
  }
  cbxFont_ = new QComboBox(pages[static_cast<int>(ParameterPage::Settings)]);
  // A reference block gets an empty font list; LoadValues still adds the stored font name as an
  // item.
  if (!reference_) cbxFont_->addItems(fonts);
  AddControl("cbxFont", cbxFont_);
  for (const auto& [name, caption] : {std::pair{"chkItalik", "&Italik"},
                                      std::pair{"chkMerkezi", "&Merkezi"}}) {
    AddControl(name, new QCheckBox(caption, pages[static_cast<int>(ParameterPage::Settings)]));
  }
  AddControl("chkOtoSecim",
             new QCheckBox("Otomatik Seçim", pages[static_cast<int>(ParameterPage::Settings2)]));
  // Only LoadValues fills the count labels; SaveValues never writes anything back from a label.
  for (const auto& count : kCounts) {
    AddControl(count.name, new QLabel(pages[static_cast<int>(ParameterPage::InfoAndLabels)]));
  }
  LayOutPages(pages);
  for (int i = 0; i < kPageCount; ++i) {
    // The stretch goes after each page's rows so they stay at the top of the page; AddToPage
    // inserts its widgets above it.
    pageLayouts_[i]->addStretch();
    pages_->addTab(pages[i], kParameterPageCaptions[i]);
  }

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  QPushButton* draw = buttons->addButton("Ok&&Çiz", QDialogButtonBox::ActionRole);
  QPushButton* cancel = buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  ok->setObjectName("OKBtn");
  draw->setObjectName("OkCizBtn");
  cancel->setObjectName("CancelBtn");
  ok->setDefault(true);
  // Both OK buttons go through the virtual Confirm, so a derived dialog can check its values
  // before closing; İptal rejects directly.
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(QDialog::Accepted); });
  connect(draw, &QPushButton::clicked, this, [this] { Confirm(kDrawResult); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
}

// Names the widget after its key and registers it. A second call with the same name replaces the
// map entry, so only the later widget can be found by that name.
void TGlParDlgfrm::AddControl(const std::string& name, QWidget* widget) {
  widget->setObjectName(Q(name));
  controls_[name] = widget;
}

// Returns nullptr for an unknown name. Because qobject_cast of nullptr yields nullptr, LoadValues
// and SaveValues simply skip such entries.
QWidget* TGlParDlgfrm::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

// Switches become check boxes and colours become swatches. Choices become combo boxes filled in
// the table's order, so a stored number is the item index. Texts and numbers become line edits:
// only texts get a length limit, and every edit passes through the Enter filter.
QWidget* TGlParDlgfrm::MakeControl(const ParameterControl& control, QWidget* page) {
  switch (control.kind) {
    case ControlKind::Switch:
      return new QCheckBox(control.caption, page);
    case ControlKind::Choice: {
      auto* combo = new QComboBox(page);
      for (const char* choice : control.choices) combo->addItem(choice);
      return combo;
    }
    case ControlKind::Colour:
      return MakeColourSwatch(page);
    case ControlKind::Text:
    case ControlKind::Number:
      break;
  }
  auto* edit = new QLineEdit(page);
  if (control.kind == ControlKind::Text) edit->setMaxLength(control.capacity);
  edit->installEventFilter(enterFilter_);
  return edit;
}

// No picker is attached here; the colour button made during layout is what calls PickColour.
QLineEdit* TGlParDlgfrm::MakeColourSwatch(QWidget* page) {
  auto* swatch = new QLineEdit(page);
  swatch->setReadOnly(true);
  connect(swatch, &QLineEdit::textChanged, this, [swatch] { ShowSwatch(*swatch); });
  return swatch;
}

void TGlParDlgfrm::AddColourButton(const char* caption, QLineEdit* swatch, QWidget* page,
                                   QFormLayout& form) {
  auto* button = new QPushButton(caption, page);
  // Follows the swatch, so a colour that is disabled in a reference block cannot be changed
  // through its button either.
  button->setEnabled(swatch->isEnabled());
  connect(button, &QPushButton::clicked, this, [this, swatch] { PickColour(*swatch); });
  form.addRow(button, swatch);
}

// Switches fill a grid row by row, three across: the fifth switch (placed = 4) lands at row 1,
// column 1.
void TGlParDlgfrm::LayOutPages(const std::array<QWidget*, 7>& pages) {
  // "Aç/Kapa": the switches in three columns, then the two buttons.
  QWidget* switchPage = pages[static_cast<int>(ParameterPage::Switches)];
  auto* grid = new QGridLayout;
  int placed = 0;
  for (const ParameterControl& c : ParameterControls()) {
    if (c.page != ParameterPage::Switches) continue;
    grid->addWidget(controls_.at(c.name), placed / 3, placed % 3);
    ++placed;
  }
  pageLayouts_[0]->addLayout(grid);
  auto* allOn = new QPushButton("Hepsini Aç", switchPage);
  auto* allOff = new QPushButton("Hepsini Kapa", switchPage);
  allOn->setObjectName("HepsiniAc");
  allOff->setObjectName("HepsiniKapa");
  connect(allOn, &QPushButton::clicked, this, [this] { SetAllSwitches(true); });
  connect(allOff, &QPushButton::clicked, this, [this] { SetAllSwitches(false); });
  pageLayouts_[0]->addWidget(Row(switchPage, {allOn, allOff}));

  LayOutFonts(pages[static_cast<int>(ParameterPage::Fonts)]);

  // The other pages: a caption beside each control, in the table's order.
  for (int i = 2; i < kPageCount; ++i) {
    const auto page = static_cast<ParameterPage>(i);
    QWidget* widget = pages[i];
    // Each row is kept as a closure and run only once the page's row count is known, because that
    // count decides how many form columns the page gets.
    std::vector<std::function<void(QFormLayout&)>> rows;
    // The count labels come first on their page, ahead of the table's own controls.
    if (page == ParameterPage::InfoAndLabels) {
      for (const auto& count : kCounts) {
        rows.push_back([count, this](QFormLayout& form) {
          form.addRow(count.caption, controls_.at(count.name));
        });
      }
    }
    for (const ParameterControl& c : ParameterControls()) {
      if (c.page != page) continue;
      QWidget* control = controls_.at(c.name);
      // The table entry decides the row's shape. A switch spans the whole row and a colour gets a
      // picker button. Two named fields get a small button beside them. Every other control gets a
      // caption set as its buddy, so the caption's mnemonic focuses the field.
      rows.push_back([this, &c, control, widget](QFormLayout& form) {
        if (c.kind == ControlKind::Switch) {
          form.addRow(control);
        } else if (c.kind == ControlKind::Colour) {
          AddColourButton(c.caption, static_cast<QLineEdit*>(control), widget, form);
        } else if (std::string_view(c.name) == "EdTxtFak") {
          auto* fit = new QPushButton("<>", widget);
          fit->setObjectName("btnOlcekFaktor");
          fit->setToolTip("Ölçeğe göre ayarla");
          fit->setMaximumWidth(32);
          fit->setEnabled(control->isEnabled());
          connect(fit, &QPushButton::clicked, this, &TGlParDlgfrm::FitTextFactor);
          form.addRow(c.caption, Row(widget, {control, fit}));
        } else if (std::string_view(c.name) == "edKurLogFile") {
          auto* browse = new QPushButton("...", widget);
          browse->setObjectName("butLogo");
          // The browse button works only for the open project's block, and only when a chooseLogo
          // service was supplied.
          browse->setEnabled(!reference_ && services_.chooseLogo != nullptr);
          browse->setMaximumWidth(32);
          connect(browse, &QPushButton::clicked, this, &TGlParDlgfrm::PickLogo);
          form.addRow(c.caption, Row(widget, {control, browse}));
        } else {
          auto* label = new QLabel(c.caption, widget);
          label->setBuddy(control);
          form.addRow(label, control);
        }
      });
    }
    if (page == ParameterPage::Settings) {
      rows.push_back([this, widget](QFormLayout& form) {
        auto* load = new QPushButton("Font Yükle", widget);
        load->setObjectName("btnFont");
        // The same rule as the logo button: no loading of fonts into a reference block, or without
        // a loadFont service.
        load->setEnabled(!reference_ && services_.loadFont != nullptr);
        connect(load, &QPushButton::clicked, this, &TGlParDlgfrm::LoadFontFile);
        cbxFont_->setEnabled(!reference_);
        auto* label = new QLabel("Yazı &Fontu:", widget);
        label->setBuddy(cbxFont_);
        form.addRow(label, Row(widget, {cbxFont_, load}));
      });
      for (const char* name : {"chkItalik", "chkMerkezi"}) {
        rows.push_back([this, name](QFormLayout& form) { form.addRow(controls_.at(name)); });
      }
    }
    if (page == ParameterPage::Settings2) {
      rows.push_back([this](QFormLayout& form) { form.addRow(controls_.at("chkOtoSecim")); });
    }
    auto* columns = new QHBoxLayout;
    // Above kRowsPerColumn rows the page splits into two columns, and the first column takes the
    // odd row. For example, 13 rows give perColumn 7, so columns of 7 and 6; 11 rows stay in one
    // column.
    const int perColumn = rows.size() > static_cast<std::size_t>(kRowsPerColumn)
                              ? static_cast<int>((rows.size() + 1) / 2)
                              : static_cast<int>(rows.size());
    QFormLayout* form = nullptr;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // A new form column starts at each multiple of perColumn. The max keeps the modulo away from
      // zero; a page with no rows gets no form at all.
      if (r % static_cast<std::size_t>(std::max(perColumn, 1)) == 0) {
        form = new QFormLayout;
        form->setLabelAlignment(Qt::AlignRight);
        columns->addLayout(form);
      }
      rows[r](*form);
    }
    pageLayouts_[i]->addLayout(columns);
  }
}

// Lays out "Fontlar" as a grid: row 0 holds the headings, then each label kind gets one row.
// Columns 0 to 4 hold its font button, name, size, bold box and italic box; kinds with colour add
// a colour button and swatch in columns 5 and 6.
void TGlParDlgfrm::LayOutFonts(QWidget* page) {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Font", page), 0, 1);
  grid->addWidget(new QLabel("Punto", page), 0, 2);
  grid->addWidget(new QLabel("Renk", page), 0, 5, 1, 2);
  for (int k = 0; k < static_cast<int>(std::size(kLabelFonts)); ++k) {
    const std::string kind = kLabelFonts[k].kind;
    const int row = k + 1;
    // A kind's widgets are found by composing their names; controls_.at throws std::out_of_range
    // if the table lacks one.
    auto* name = static_cast<QLineEdit*>(controls_.at("Ed" + kind + "Font"));
    auto* button = new QPushButton(FindParameterControl("Ed" + kind + "Font")->caption, page);
    button->setObjectName(Q("btn" + kind + "Font"));
    connect(button, &QPushButton::clicked, this,
            [this, k] { PickFont(static_cast<LabelFont>(k)); });
    grid->addWidget(button, row, 0);
    grid->addWidget(name, row, 1);
    grid->addWidget(controls_.at("se" + kind + "Punto"), row, 2);
    grid->addWidget(controls_.at("chk" + kind + "Kalin"), row, 3);
    grid->addWidget(controls_.at("chk" + kind + "Italik"), row, 4);
    if (!kLabelFonts[k].hasColour) continue;
    auto* swatch = static_cast<QLineEdit*>(controls_.at("Ed" + kind + "Renk"));
    auto* colour = new QPushButton("Renk", page);
    connect(colour, &QPushButton::clicked, this, [this, swatch] { PickColour(*swatch); });
    grid->addWidget(colour, row, 5);
    grid->addWidget(swatch, row, 6);
  }
  pageLayouts_[static_cast<int>(ParameterPage::Fonts)]->addLayout(grid);
}

// Relies on the stretch added by the constructor being the layout's last item, so it is only
// meaningful after construction.
void TGlParDlgfrm::AddToPage(ParameterPage page, QWidget* widget) {
  QVBoxLayout& layout = *pageLayouts_[static_cast<int>(page)];
  // Above the stretch that keeps the page's rows at its top.
  layout.insertWidget(layout.count() - 1, widget);
}

// Entries are applied in the map's order, and names with no widget are ignored.
void TGlParDlgfrm::LoadValues(const DialogValues& values) {
  for (const auto& [name, text] : values) {
    if (name == "Sayfa") {
      for (int i = 0; i < pages_->count(); ++i) {
        // Selects the tab whose caption equals the text; if none matches, the current page stays.
        if (pages_->tabText(i) == Q(text)) pages_->setCurrentIndex(i);
      }
      continue;
    }
    QWidget* widget = Control(name);
    // The font box is tested before the general combo case because its text is stored, not an
    // index. A name that is not in the list is added first and then selected.
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      box->setChecked(text != "0");
    } else if (widget == cbxFont_) {
      if (cbxFont_->findText(Q(text)) < 0) cbxFont_->addItem(Q(text));
      cbxFont_->setCurrentIndex(cbxFont_->findText(Q(text)));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // Choices are stored as the item index. A text that cannot be parsed gives -1, which leaves
      // the box with no current item.
      combo->setCurrentIndex(ParseInteger(text).value_or(-1));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setText(Q(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(Q(text));
    }
  }
}

// Writes only names already present in values; a control with no entry there is left out.
void TGlParDlgfrm::SaveValues(DialogValues& values) const {
  for (auto& [name, text] : values) {
    if (name == "Sayfa") {
      text = pages_->tabText(pages_->currentIndex()).toStdString();
      continue;
    }
    QWidget* widget = Control(name);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      // Check boxes are saved as "1" or "0", matching LoadValues, which takes any text other than
      // "0" as checked.
      text.assign(1, box->isChecked() ? '1' : '0');
    } else if (widget == cbxFont_) {
      text = cbxFont_->currentText().toStdString();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      text = std::to_string(combo->currentIndex());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      text = edit->text().toStdString();
    }
  }
}

// Changes only the controls the table marks as drawing switches, and treats them as check boxes.
void TGlParDlgfrm::SetAllSwitches(bool on) {
  for (const ParameterControl& c : ParameterControls()) {
    if (c.drawingSwitch) static_cast<QCheckBox*>(controls_.at(c.name))->setChecked(on);
  }
}

void TGlParDlgfrm::ApplyFont(LabelFont kind, const QFont& font) {
  const std::string name = kLabelFonts[static_cast<int>(kind)].kind;
  static_cast<QLineEdit*>(controls_.at("Ed" + name + "Font"))->setText(font.family());
  // QFont reports -1 for a size set in pixels, so the size field never gets less than 1.
  static_cast<QLineEdit*>(controls_.at("se" + name + "Punto"))
      ->setText(QString::number(std::max(1, font.pointSize())));
  static_cast<QCheckBox*>(controls_.at("chk" + name + "Kalin"))->setChecked(font.bold());
  static_cast<QCheckBox*>(controls_.at("chk" + name + "Italik"))->setChecked(font.italic());
}

void TGlParDlgfrm::PickFont(LabelFont kind) {
  const std::string name = kLabelFonts[static_cast<int>(kind)].kind;
  // Starts the font dialog from the fields' current family, size, bold and italic settings. If the
  // size field is not a positive number, QFont's default size is kept.
  QFont font(static_cast<QLineEdit*>(controls_.at("Ed" + name + "Font"))->text());
  const int size = static_cast<QLineEdit*>(controls_.at("se" + name + "Punto"))->text().toInt();
  if (size > 0) font.setPointSize(size);
  font.setBold(static_cast<QCheckBox*>(controls_.at("chk" + name + "Kalin"))->isChecked());
  font.setItalic(static_cast<QCheckBox*>(controls_.at("chk" + name + "Italik"))->isChecked());
  bool chosen = false;
  const QFont picked = QFontDialog::getFont(&chosen, font, this);
  // Cancelling the font dialog leaves the fields unchanged.
  if (chosen) ApplyFont(kind, picked);
}

void TGlParDlgfrm::PickColour(QLineEdit& swatch) {
  // An invalid colour means the dialog was cancelled, and the swatch keeps its number. Otherwise
  // setText triggers ShowSwatch through textChanged.
  const QColor chosen = QColorDialog::getColor(FromWindowsRgb(swatch.text().toInt()), this);
  if (chosen.isValid()) swatch.setText(QString::number(ToWindowsRgb(chosen)));
}

void TGlParDlgfrm::PickLogo() {
  auto* field = static_cast<QLineEdit*>(controls_.at("edKurLogFile"));
  // Its button is disabled when chooseLogo is null or the block is a reference block.
  if (const std::optional<QString> file = services_.chooseLogo(field->text())) {
    field->setText(*file);
  }
}

void TGlParDlgfrm::LoadFontFile() {
  const std::optional<QString> name = services_.loadFont();
  if (!name) return;
  // The loaded font is added to the list but not selected.
  if (cbxFont_->findText(*name) < 0) cbxFont_->addItem(*name);
}

// A scale of 500 gives 1000 / 500 = 2, written as 2.00000. A scale that is missing, cannot be
// parsed or is zero leaves the factor unchanged.
void TGlParDlgfrm::FitTextFactor() {
  const std::optional<double> scale =
      ParseReal(static_cast<QLineEdit*>(controls_.at("EdOlcek"))->text().toStdString());
  if (!scale || *scale == 0) return;
  static_cast<QLineEdit*>(controls_.at("EdTxtFak"))->setText(Q(FormatFixed(1000 / *scale, 5)));
}

// The base version just closes the dialog; derived dialogs override it.
void TGlParDlgfrm::Confirm(int result) {
  done(result);
}

}  // namespace varn
