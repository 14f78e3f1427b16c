/*
 * Builds the 3D window's parameters dialog and moves its values between the dialog and the scene
 * and project. Load fills every control from a Scene3d and the project's raw parameter bytes.
 * accept reads the seven numbers and keeps the dialog open on the first one that fails. Store,
 * meant for after an accepted exec, writes the colours, numbers, check boxes, fill mode, light and
 * entity switches back and reports whether the light changed. Colours are held as packed integers,
 * with red in the lowest byte. The entity switches are single bytes located by the offsets that
 * the project's field constants carry in their type.
 */
#include "view3d/TDlg3dPar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "base/Numbers.h"
#include "dialogs/MessageBoxes.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Red is the lowest byte, green the next, blue the third: 0x00FF00 gives green 255, and bits above
// the third byte are ignored.
QColor ToQColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The inverse of ToQColor. Alpha is dropped, so a colour survives a round trip only in its red,
// green and blue.
std::int32_t FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString Catalogue(Cad number) {
  const std::string_view text = CadMessage(number);
  // The size is passed explicitly, so the view need not end in a NUL.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowColour(QLineEdit* edit, std::int32_t colour) {
  // The read-only edit shows the colour only as its background, with the colour's #rrggbb name.
  edit->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(colour).name()));
}

// Deduces the byte offset from the RawField type of a project constant, so the offsets below are
// compile-time numbers.
template <std::size_t Offset>
constexpr std::size_t OffsetOf(RawField<std::uint8_t, Offset>) {
  return Offset;
}

// The entity display switches in the dialog's order.
constexpr std::array<std::size_t, 10> kSwitchOffsets = {
    OffsetOf(P::kDrawPointMarkers), OffsetOf(P::kDrawLines),     OffsetOf(P::kDrawStraightLines),
    OffsetOf(P::kDrawCircles),      OffsetOf(P::kDrawArcs),      OffsetOf(P::kDrawPolylines),
    OffsetOf(P::kDrawBuildings),    OffsetOf(P::kDrawParcels),   OffsetOf(P::kDrawSlopes),
    OffsetOf(P::kDrawHatching)};

// i must be below 10. Any non-zero byte counts as on, while Store writes only 1 or 0.
bool GetSwitch(const ProjectParameters& p, std::size_t i) {
  return p.raw.bytes[kSwitchOffsets[i]] != 0;
}

// The seven numbers, with the message each gives when it does not read.
struct NumberEdit {
  const char* name;
  const char* label;
  Cad message;
};
// The index order is the meaning: Load fills edit i from its values[i], and Store reads
// values_[i], in the same order of distance, elevation, azimuth, ground spacing, floor height, sky
// height and ground offset.
constexpr NumberEdit kNumbers[7] = {
    {"Ed3Dr", "&Bakış Mesafesi (m.):", Cad::kBadViewDistance},
    {"ed3DBeta", "Bakış &Düşey Açısı (der.) :", Cad::kBadViewElevation},
    {"ed3Dteta", "Bakış &Yatay Açısı  (der.) :", Cad::kBadViewAzimuth},
    {"ed3Dczgara", "&Zemin Çizgi Aralığı (m.) :", Cad::kBadGridSpacing},
    {"ed3KatYuk", "&Ortalama kat Yük (m) :", Cad::kBadGridSpacing},
    {"ed3GokYuk", "&Tavan Yük. (m) :", Cad::kBadGridSpacing},
    {"ed3ZemOff", "&Zemin Offset. (m) :", Cad::kBadGridSpacing},
};

}  // namespace

TDlg3dPar::TDlg3dPar(QWidget* parent) : QDialog(parent) {
  setObjectName("TDlg3dPar");
  setWindowTitle("3D");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);

  auto* colours = new QGridLayout;
  // Row i of this table drives colours_[i], which Load and Store map to the ground, fill, edge and
  // grid colours in that order.
  const char* colourButtons[4][3] = {{"Button15", "Ed3DzmnRnk", "&Zemin  Rengi"},
                                     {"Button14", "Ed3DUcgRnk", "Üçgen İç Rengi"},
                                     {"Button16", "Ed3DKenRnk", "Üçgen Kenar Rengi"},
                                     {"Button17", "Ed3DczgRnk", "Zemin Çizgi Rengi"}};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(colourButtons[i][2]), this);
    button->setObjectName(colourButtons[i][0]);
    // Buttons without auto-default do not take Enter from the other controls.
    button->setAutoDefault(false);
    colourEdits_[i] = new QLineEdit(this);
    colourEdits_[i]->setObjectName(colourButtons[i][1]);
    colourEdits_[i]->setReadOnly(true);
    colourEdits_[i]->setFixedWidth(40);
    colours->addWidget(button, i, 0);
    colours->addWidget(colourEdits_[i], i, 1);
    connect(button, &QPushButton::clicked, this, [this, i] { ColourButton(i); });
  }
  auto* fill = new QGroupBox("Üçgen", this);
  fill->setObjectName("RG3d");
  auto* fillLayout = new QVBoxLayout(fill);
  fillMode_ = new QButtonGroup(this);
  const char* fillNames[3] = {"İç", "Kenar", "İç ve Kenar"};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(fillNames[i]), fill);
    // Button ids 0 to 2 are the fill mode values that Load checks and Store reads back.
    fillMode_->addButton(radio, i);
    fillLayout->addWidget(radio);
  }
  // The group box is the radio buttons' parent, which Load reaches through button(0) to enable or
  // disable it.
  colours->addWidget(fill, 4, 0, 1, 2);
  top->addLayout(colours);

  auto* checks = new QVBoxLayout;
  const auto check = [&](const char* name, const char* text) {
    auto* box = new QCheckBox(QString::fromUtf8(text), this);
    box->setObjectName(name);
    checks->addWidget(box);
    return box;
  };
  triangles_ = check("cbx3Ducg", "&Üçgen");
  contours_ = check("cbx3Dmun", "&Münhani");
  ground_ = check("cbx3Dzmn", "Z&emin çizgileri");
  background_ = check("chkGok", "&Arka Plan");
  auto* file = new QHBoxLayout;
  backgroundFile_ = new QLineEdit(this);
  backgroundFile_->setObjectName("Ed3dGok");
  backgroundFile_->setReadOnly(true);
  backgroundFile_->setToolTip("Arka Plan Resim Dosyası");
  auto* browse = new QPushButton("...", this);
  browse->setAutoDefault(false);
  browse->setToolTip("Arka Plan Yüklemek için");
  browse->setFixedWidth(30);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), backgroundFile_->text(),
                                                        "Bitmaps (*.bmp *.BMP)");
    if (!chosen.isEmpty()) backgroundFile_->setText(chosen);
  });
  file->addWidget(backgroundFile_);
  file->addWidget(browse);
  checks->addLayout(file);
  const char* switchNames[10][2] = {{"chkNokta", "&Nokta"},   {"ChkHat", "&Hat"},
                                    {"ChkDogru", "&Doğru"},   {"ChkDaire", "Dai&re"},
                                    {"ChkYay", "Y&ay"},       {"ChkDiziHat", "D&izi Hat"},
                                    {"ChkBina", "&Bina"},     {"ChkAdapar", "Ada/Parse&l"},
                                    {"ChkSev", "&Şev"},       {"ChkTarama", "&Tarama"}};
  auto* switches = new QGridLayout;
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    switches_[i] = new QCheckBox(QString::fromUtf8(switchNames[i][1]), this);
    switches_[i]->setObjectName(switchNames[i][0]);
    // Two switches per row: i = 5 goes to row 2, column 1.
    switches->addWidget(switches_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  checks->addLayout(switches);
  top->addLayout(checks);

  auto* form = new QFormLayout;
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    numbers_[i] = new QLineEdit(this);
    numbers_[i]->setObjectName(kNumbers[i].name);
    auto* label = new QLabel(QString::fromUtf8(kNumbers[i].label), this);
    label->setBuddy(numbers_[i]);
    form->addRow(label, numbers_[i]);
    // The filter lets eventFilter catch Enter in these edits only.
    numbers_[i]->installEventFilter(this);
  }
  const char* lightNames[3][2] = {{"tbX", "Işık X"}, {"tbY", "Işık Y"}, {"tbZ", "Işık Z"}};
  for (std::size_t i = 0; i < light_.size(); ++i) {
    light_[i] = new QSlider(Qt::Horizontal, this);
    light_[i]->setObjectName(lightNames[i][0]);
    // Load overwrites the starting value 10 with the scene's light, truncated to an integer.
    light_[i]->setRange(-20, 20);
    light_[i]->setValue(10);
    form->addRow(QString::fromUtf8(lightNames[i][1]), light_[i]);
  }
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  auto* cancel = buttons->addButton("Iptal", QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelBtn");
  // The button box's accepted signal goes to this class's accept, which checks the numbers before
  // closing.
  connect(buttons, &QDialogButtonBox::accepted, this, &TDlg3dPar::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
}

bool TDlg3dPar::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a number edit checks the number and goes no further: the
  // button box's default OK must not take it and close the dialog.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The filter is installed only on the number edits, which is what makes this cast hold.
      CheckOnEnter(static_cast<QLineEdit*>(watched));
      // Returning true consumes the key even when the number does not read, so focus stays in the
      // bad edit.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TDlg3dPar::CheckOnEnter(QLineEdit* edit) {
  // Only checks that the text reads as a number. The value is taken later, in accept.
  if (!ParseReal(edit->text().toStdString())) {
    ShowMessageBox(Catalogue(Cad::kBadValue), this);
    return false;
  }
  // A good number moves focus on, the way Tab would.
  focusNextChild();
  return true;
}

void TDlg3dPar::ColourButton(int index) {
  const QColor chosen = QColorDialog::getColor(ToQColor(colours_[index]), this);
  // An invalid colour means the colour dialog was cancelled, and the shown colour stays.
  if (!chosen.isValid()) return;
  colours_[index] = FromQColor(chosen);
  ShowColour(colourEdits_[index], colours_[index]);
}

void TDlg3dPar::Load(const Scene3d& scene, const ProjectParameters& parameters) {
  const Settings3d& s = scene.settings;
  // The shown colours start from the scene each time, so colour changes from a cancelled session
  // are not carried over.
  keptColours_ = {s.groundColour, s.fillColour, s.edgeColour, s.gridColour};
  colours_ = keptColours_;
  for (std::size_t i = 0; i < 4; ++i) ShowColour(colourEdits_[i], colours_[i]);
  // s.fillMode is used directly as a button id, so it must be 0, 1 or 2.
  fillMode_->button(s.fillMode)->setChecked(true);
  triangles_->setChecked(s.showTriangles);
  triangles_->setEnabled(scene.triangles.available);
  fillMode_->button(0)->parentWidget()->setEnabled(scene.triangles.available);
  contours_->setChecked(s.showContours);
  contours_->setEnabled(scene.contoursAvailable);
  ground_->setChecked(s.showGround);
  background_->setChecked(scene.showBackground);
  backgroundFile_->setText(QString::fromStdString(s.backgroundFile));
  // The camera keeps its angles in radians, and the dialog shows them in degrees.
  const double values[7] = {scene.camera.viewDistance,
                            Degrees(scene.camera.elevation),
                            Degrees(scene.camera.azimuth),
                            s.groundSpacing,
                            s.floorHeight,
                            s.skyHeight,
                            s.groundOffset};
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    numbers_[i]->setText(QString::fromStdString(FormatFixed(values[i], 2)));
  }
  for (std::size_t i = 0; i < 3; ++i) light_[i]->setValue(static_cast<int>(scene.light[i]));
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    switches_[i]->setChecked(GetSwitch(parameters, i));
  }
}

void TDlg3dPar::accept() {
  // From here on, Store writes the colours as they were shown when OK was pressed.
  keptColours_ = colours_;
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    const std::optional<double> value = ParseReal(numbers_[i]->text().toStdString());
    // The first number that does not read shows its own message, takes focus and keeps the dialog
    // open. Earlier entries of values_ may already be overwritten, but Store runs only after a
    // successful accept.
    if (!value) {
      ShowMessageBox(Catalogue(kNumbers[i].message), this);
      numbers_[i]->setFocus();
      return;
    }
    values_[i] = *value;
  }
  QDialog::accept();
}

bool TDlg3dPar::Store(Scene3d& scene, ProjectParameters& parameters) const {
  Settings3d& s = scene.settings;
  s.groundColour = keptColours_[0];
  s.fillColour = keptColours_[1];
  s.edgeColour = keptColours_[2];
  s.gridColour = keptColours_[3];
  scene.camera.viewDistance = values_[0];
  // The camera takes radians as floats, while the settings also keep the entered degrees
  // unchanged.
  scene.camera.elevation = static_cast<float>(Radians(values_[1]));
  scene.camera.azimuth = static_cast<float>(Radians(values_[2]));
  s.elevationDegrees = values_[1];
  s.azimuthDegrees = values_[2];
  s.groundSpacing = values_[3];
  s.floorHeight = values_[4];
  s.skyHeight = values_[5];
  s.groundOffset = values_[6];
  s.showTriangles = triangles_->isChecked();
  s.showContours = contours_->isChecked();
  s.showGround = ground_->isChecked();
  scene.showBackground = background_->isChecked();
  s.backgroundFile = backgroundFile_->text().toStdString();
  // checkedId is -1 when no radio button is checked, and that case stores fill mode 0.
  s.fillMode = fillMode_->checkedId() < 0 ? 0 : fillMode_->checkedId();
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    parameters.raw.bytes[kSwitchOffsets[i]] = switches_[i]->isChecked() ? 1 : 0;
  }
  bool lightMoved = false;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto value = static_cast<float>(light_[i]->value());
    // Any one slider differing from the scene's previous light makes the result true. Parameters
    // uses this to rebuild the scene.
    lightMoved = lightMoved || value != scene.light[i];
    scene.light[i] = value;
  }
  return lightMoved;
}

}  // namespace varn
