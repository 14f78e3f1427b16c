#include "dialogs/TVarnParDlgfrm.h"

#include <QCheckBox>
#include <QColorDialog>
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

struct EntryLabel {
  const char* name;
  const char* label;
};
constexpr EntryLabel kEntries[] = {
    {"EdBasZ", "&Başlangıç değeri(Min Z) :"},   {"EdBitZ", "B&itiş değeri(Min Z) :"},
    {"EdMunAr", "&Münhani Aralığı  :"},         {"edYazAr", "&Yazı Aralığı (m.) :"},
    {"EdKacMun", "&Kaç Münhanide Bir Yazı  :"}, {"EdMunYAzBuy", "Y&azı Büyüklüğü (mm.)  :"},
};

QColor FromWindowsRgb(std::int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::int32_t ToWindowsRgb(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void ShowSwatch(QLineEdit& swatch, std::int32_t colour) {
  swatch.setStyleSheet("background-color: " + FromWindowsRgb(colour).name() + ";");
}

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

void TVarnParDlgfrm::AddSwitches() {
  auto* box = new QWidget(this);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  chkucgen_ = new QCheckBox("&Üçgen", box);
  chkiptucgen_ = new QCheckBox("&İptal Üçgen", box);
  chksinir_ = new QCheckBox("&Sınır", box);
  chkucgen_->setObjectName("chkucgen");
  chkiptucgen_->setObjectName("chkiptucgen");
  chksinir_->setObjectName("chksinir");
  for (QCheckBox* check : {chkucgen_, chkiptucgen_, chksinir_}) layout->addWidget(check);
  layout->addStretch();
  AddToPage(ParameterPage::Switches, box);
}

void TVarnParDlgfrm::AddColours() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* caption;
    const char* name;
    QLineEdit** swatch;
    std::size_t colour;
  } rows[] = {{"Normal Üçgen", "EdNorUcg", &EdNorUcg_, 0},
              {"İptal Üçgen", "EdSilUcg", &EdSilUcg_, 1},
              {"Sınır", "edSinirRnk", &edSinirRnk_, 2}};
  int row = 0;
  for (const auto& r : rows) {
    auto* button = new QPushButton(r.caption, box);
    auto* swatch = new QLineEdit(box);
    swatch->setObjectName(r.name);
    swatch->setReadOnly(true);
    *r.swatch = swatch;
    connect(button, &QPushButton::clicked, this,
            [this, swatch, index = r.colour] { PickColour(*swatch, colours_[index]); });
    grid->addWidget(button, row, 0);
    grid->addWidget(swatch, row, 1);
    ++row;
  }
  AddToPage(ParameterPage::Colours, box);
}

void TVarnParDlgfrm::AddContourPage() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet7");
  auto* form = new QFormLayout(page);
  form->setLabelAlignment(Qt::AlignRight);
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

void TVarnParDlgfrm::Load(const ContourEntryTexts& entries) {
  const TinDisplaySettings& display = session_.tinDisplay;
  chkucgen_->setChecked(display.UcgenAcKapa);
  chkiptucgen_->setChecked(display.IptalUcgenAcKapa);
  chksinir_->setChecked(session_.tin.Boundary.Sinir);
  colours_ = {display.NormalUcgenRenk, display.IptalUcgenRenk, display.SinirRenk};
  ShowSwatch(*EdNorUcg_, colours_[0]);
  ShowSwatch(*EdSilUcg_, colours_[1]);
  ShowSwatch(*edSinirRnk_, colours_[2]);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i]->setText(QString::fromStdString(entries[i]));
  }
  lucgen_->setText(QString::number(session_.tin.TriangleCount()));
}

void TVarnParDlgfrm::ShowPage(Page page) {
  Pages().setCurrentIndex(page == Page::Contours ? Pages().indexOf(contourPage_) : 0);
}

ContourEntryTexts TVarnParDlgfrm::Entries() const {
  ContourEntryTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = entries_[i]->text().toStdString();
  return texts;
}

void TVarnParDlgfrm::Confirm(int result) {
  const auto checked = ValidateContourEntries(Entries());
  if (const Terrain* number = std::get_if<Terrain>(&checked)) {
    const std::string_view text = TerrainMessage(*number);
    message_(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return;
  }
  StoreDisplaySettings();
  done(result);
}

void TVarnParDlgfrm::PickColour(QLineEdit& swatch, std::int32_t& colour) {
  const QColor chosen = QColorDialog::getColor(FromWindowsRgb(colour), this);
  if (!chosen.isValid()) return;
  colour = ToWindowsRgb(chosen);
  ShowSwatch(swatch, colour);
}

void TVarnParDlgfrm::StoreDisplaySettings() {
  TinDisplaySettings& display = session_.tinDisplay;
  display.UcgenAcKapa = chkucgen_->isChecked();
  display.IptalUcgenAcKapa = chkiptucgen_->isChecked();
  session_.tin.Boundary.Sinir = chksinir_->isChecked();
  display.NormalUcgenRenk = colours_[0];
  display.IptalUcgenRenk = colours_[1];
  display.SinirRenk = colours_[2];
}

}  // namespace varn
