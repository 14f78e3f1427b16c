#include "dialogs/TVarnParDlgfrm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <variant>

#include "commands/Session.h"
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

// Enter in an entry moves on to the next control instead of pressing the
// default button.
class EnterMovesOn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    QWidget* edit = static_cast<QWidget*>(watched);
    if (QWidget* next = edit->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
    return true;
  }
};

}  // namespace

TVarnParDlgfrm::TVarnParDlgfrm(Session& session, std::function<void(const QString&)> message,
                               QWidget* parent)
    : QDialog(parent),
      session_(session),
      message_(std::move(message)),
      pages_(new QTabWidget(this)) {
  setObjectName("TVarnParDlgfrm");
  setWindowTitle("PARAMETRELER");
  pages_->addTab(MakeSwitchPage(), "Aç/Kapa");
  pages_->addTab(MakeColourPage(), "Renkler");
  contourPage_ = MakeContourPage();
  pages_->addTab(contourPage_, "Münhani");
  pages_->addTab(MakeInfoPage(), "Bilgi");

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  QPushButton* draw = buttons->addButton("Ok&&Çiz", QDialogButtonBox::ActionRole);
  QPushButton* cancel = buttons->addButton("İptal", QDialogButtonBox::RejectRole);
  ok->setObjectName("OKBtn");
  draw->setObjectName("OkCizBtn");
  cancel->setObjectName("CancelBtn");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(QDialog::Accepted); });
  connect(draw, &QPushButton::clicked, this, [this] { Confirm(kDrawResult); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
}

QWidget* TVarnParDlgfrm::MakeSwitchPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  chkucgen_ = new QCheckBox("&Üçgen", page);
  chkiptucgen_ = new QCheckBox("&İptal Üçgen", page);
  chksinir_ = new QCheckBox("&Sınır", page);
  chkucgen_->setObjectName("chkucgen");
  chkiptucgen_->setObjectName("chkiptucgen");
  chksinir_->setObjectName("chksinir");
  for (QCheckBox* box : {chkucgen_, chkiptucgen_, chksinir_}) layout->addWidget(box);
  layout->addStretch();
  return page;
}

QWidget* TVarnParDlgfrm::MakeColourPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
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
    auto* button = new QPushButton(r.caption, page);
    auto* swatch = new QLineEdit(page);
    swatch->setObjectName(r.name);
    swatch->setReadOnly(true);
    *r.swatch = swatch;
    connect(button, &QPushButton::clicked, this,
            [this, swatch, index = r.colour] { PickColour(*swatch, colours_[index]); });
    grid->addWidget(button, row, 0);
    grid->addWidget(swatch, row, 1);
    ++row;
  }
  grid->setRowStretch(row, 1);
  return page;
}

QWidget* TVarnParDlgfrm::MakeContourPage() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet7");
  auto* form = new QFormLayout(page);
  form->setLabelAlignment(Qt::AlignRight);
  auto* enterFilter = new EnterMovesOn(page);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(kEntries[i].name);
    edit->installEventFilter(enterFilter);
    auto* label = new QLabel(kEntries[i].label, page);
    label->setBuddy(edit);
    form->addRow(label, edit);
    entries_[i] = edit;
  }
  return page;
}

QWidget* TVarnParDlgfrm::MakeInfoPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(new QLabel("Üçgen :", page));
  lucgen_ = new QLabel(page);
  lucgen_->setObjectName("lucgen");
  layout->addWidget(lucgen_);
  layout->addStretch();
  return page;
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
  pages_->setCurrentIndex(page == Page::Contours ? pages_->indexOf(contourPage_) : 0);
}

ContourEntryTexts TVarnParDlgfrm::Entries() const {
  ContourEntryTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = entries_[i]->text().toStdString();
  return texts;
}

void TVarnParDlgfrm::Confirm(int result) {
  const auto checked = ValidateContourEntries(Entries());
  if (const int* number = std::get_if<int>(&checked)) {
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
