/*
 * Extends the parameters dialog with the terrain controls: three switch checkboxes, three colour
 * rows, a contour tab of six line edits and a triangle count label. Each is registered by name
 * with AddControl, so the base dialog carries its value. The constructor adds them in a fixed
 * order after the base has built its pages. Load fills the contour edits and reads the triangle
 * count from the session, and Entries reads the edits back in the same order. Confirm validates
 * that set before closing and shows the terrain message of a failure instead.
 */
#include "dialogs/TVarnParDlgfrm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <variant>

#include "commands/Session.h"
#include "dialogs/EnterMovesOn.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// Object name and label of one contour edit; the array order is the order of ContourEntryTexts and
// of entries_.
struct EntryLabel {
  const char* name;
  const char* label;
};
constexpr EntryLabel kEntries[] = {
    {"EdBasZ", "&Başlangıç değeri(Min Z) :"},   {"EdBitZ", "B&itiş değeri(Min Z) :"},
    {"EdMunAr", "&Münhani Aralığı  :"},         {"edYazAr", "&Yazı Aralığı (m.) :"},
    {"EdKacMun", "&Kaç Münhanide Bir Yazı  :"}, {"EdMunYAzBuy", "Y&azı Büyüklüğü (mm.)  :"},
};

// Font names of the project's font table, in table order, for the base dialog's font choices.
QStringList FontNames(const Session& session) {
  QStringList names;
  for (const FontEntry& font : session.project.FontTable) names << QString::fromStdString(font.name);
  return names;
}

}  // namespace

TVarnParDlgfrm::TVarnParDlgfrm(Session& session, std::function<void(const QString&)> message,
                               QWidget* parent, Services services)
    : TGlParDlgfrm(false, FontNames(session), std::move(services), parent),
      session_(session),
      message_(std::move(message)) {
  setObjectName("TVarnParDlgfrm");
  AddSwitches();
  AddColours();
  AddContourPage();
  AddTriangleCount();
}

// The three checkboxes sit in one row on the base's switches page, kept to the left by the
// trailing stretch.
void TVarnParDlgfrm::AddSwitches() {
  auto* box = new QWidget(this);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* caption;
    const char* name;
  } switches[] = {{"&Üçgen", "chkucgen"}, {"&İptal Üçgen", "chkiptucgen"}, {"&Sınır", "chksinir"}};
  for (const auto& s : switches) {
    auto* check = new QCheckBox(s.caption, box);
    AddControl(s.name, check);
    layout->addWidget(check);
  }
  layout->addStretch();
  AddToPage(ParameterPage::Switches, box);
}

// Each colour row is a caption button and a swatch edit. Only the swatch is registered by name,
// and clicking the button opens the colour picker on that swatch.
void TVarnParDlgfrm::AddColours() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* caption;
    const char* name;
  } rows[] = {{"Normal Üçgen", "EdNorUcg"}, {"İptal Üçgen", "EdSilUcg"}, {"Sınır", "edSinirRnk"}};
  int row = 0;
  for (const auto& r : rows) {
    auto* button = new QPushButton(r.caption, box);
    QLineEdit* swatch = MakeColourSwatch(box);
    AddControl(r.name, swatch);
    connect(button, &QPushButton::clicked, this, [this, swatch] { PickColour(*swatch); });
    grid->addWidget(button, row, 0);
    grid->addWidget(swatch, row, 1);
    ++row;
  }
  AddToPage(ParameterPage::Colours, box);
}

void TVarnParDlgfrm::AddContourPage() {
  // Created without a parent; addTab below takes it over.
  auto* page = new QWidget;
  page->setObjectName("TabSheet7");
  auto* form = new QFormLayout(page);
  form->setLabelAlignment(Qt::AlignRight);
  // Runs over all six slots of entries_, so kEntries must hold at least as many rows.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    auto* edit = new QLineEdit(page);
    AddControl(kEntries[i].name, edit);
    edit->installEventFilter(&EnterFilter());
    auto* label = new QLabel(kEntries[i].label, page);
    label->setBuddy(edit);
    form->addRow(label, edit);
    entries_[i] = edit;
  }
  contourPage_ = page;
  Pages().addTab(page, "Münhani");
}

void TVarnParDlgfrm::AddTriangleCount() {
  auto* box = new QWidget(this);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("Üçgen :", box));
  lucgen_ = new QLabel(box);
  lucgen_->setObjectName("lucgen");
  layout->addWidget(lucgen_);
  layout->addStretch();
  AddToPage(ParameterPage::InfoAndLabels, box);
}

// Slot i of `entries` goes to the edit named kEntries[i].name. The triangle count is read when
// Load runs and is not refreshed afterwards.
void TVarnParDlgfrm::Load(const ContourEntryTexts& entries) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i]->setText(QString::fromStdString(entries[i]));
  }
  lucgen_->setText(QString::number(session_.tin.TriangleCount()));
}

void TVarnParDlgfrm::ShowPage(Page page) {
  // Any page other than Contours shows the first tab.
  Pages().setCurrentIndex(page == Page::Contours ? Pages().indexOf(contourPage_) : 0);
}

ContourEntryTexts TVarnParDlgfrm::Entries() const {
  ContourEntryTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = entries_[i]->text().toStdString();
  return texts;
}

// Validation runs on the current texts at every press. A Terrain value in the result means an
// entry failed: its message is shown and the dialog stays open. Any other result closes with
// `result` unchanged.
void TVarnParDlgfrm::Confirm(int result) {
  const auto checked = ValidateContourEntries(Entries());
  if (const Terrain* number = std::get_if<Terrain>(&checked)) {
    const std::string_view text = TerrainMessage(*number);
    message_(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return;
  }
  done(result);
}

}  // namespace varn
