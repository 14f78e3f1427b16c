// The main window's settings: "Varn56.ini" and the per-user values under
// "Norvik/Varn2006".
#include <QSettings>

#include "app/ConfigDirectory.h"
#include "app/MainWindow.h"
#include "app/MenuTable.h"
#include "app/SideBar.h"

namespace varn {
namespace {

constexpr int kDefaultBegin = 7101216;
constexpr int kDefaultEnd = 16777215;
constexpr int kDefaultPaintStyle = 2;
constexpr int kDefaultFillStyle = 1;

QSettings Registry() {
  return QSettings("Norvik", "Varn2006");
}

QString GroupKey(std::size_t group) {
  return QString("KenarMenu/Group%1Acik").arg(group);
}

}  // namespace

void TVarnMDIFrm::ReadSettings() {
  std::error_code ec;
  if (!std::filesystem::exists(VarnIniPath(), ec)) {
    // First start, or the settings were thrown away: the designed layout.
    QSettings registry("Norvik", "Varn2006");
    registry.remove("Menu");
    registry.remove("KenarMenu");
  }
  try {
    settings_ = ReadMainSettings(IniFile::Load(VarnIniPath()));
  } catch (const std::exception& error) {
    port_.Message(error.what());
  }
  session_.tinDisplay = settings_.tin;
  session_.tin.Boundary.Sinir = settings_.Sinir;
  if (settings_.MDIWinState == 0) {
    setGeometry(settings_.MDIWinLeft, settings_.MDIWinTop, settings_.MDIWinWidth,
                settings_.MDIWinHeight);
  } else {
    setWindowState(Qt::WindowMaximized);
  }
  actionItems_.at(UiAction::Overview)->setChecked(settings_.TumGorunum);
  RebuildRecentMenu();
}

void TVarnMDIFrm::WriteSettings() {
  settings_.tin = session_.tinDisplay;
  settings_.Sinir = session_.tin.Boundary.Sinir;
  settings_.MDIWinState = (isMaximized() || isMinimized()) ? 2 : 0;
  if (settings_.MDIWinState == 0) {
    settings_.MDIWinLeft = x();
    settings_.MDIWinTop = y();
    settings_.MDIWinWidth = width();
    settings_.MDIWinHeight = height();
  }
  try {
    IniFile ini = IniFile::Load(VarnIniPath());
    WriteMainSettings(settings_, ini);
    std::filesystem::create_directories(ConfigDirectory());
    if (!ini.Save(VarnIniPath())) port_.Message(VarnIniPath().string());
  } catch (const std::exception& error) {
    port_.Message(error.what());
  }
}

void TVarnMDIFrm::ReadRegistry() {
  QSettings registry = Registry();
  rightButtonMenu_ = registry.value("SagTusMenu/Acik", true).toBool();
  actionItems_.at(UiAction::RightButtonMenu)->setChecked(rightButtonMenu_);
  if (settings_.MenuSonDurumKayit && registry.contains("Menu/State")) {
    restoreState(registry.value("Menu/State").toByteArray());
  }
  // The item, not the dock, holds the switch: the dock reports itself hidden
  // until the main window is shown.
  const bool sideBarOn = registry.value("KenarMenu/Acik", true).toBool();
  sideBar_->setVisible(sideBarOn);
  actionItems_.at(UiAction::SideBarToggle)->setChecked(sideBarOn);
  for (std::size_t g = 0; g < SideBarGroups().size(); ++g) {
    sideBar_->SetGroupVisible(static_cast<int>(g), registry.value(GroupKey(g), true).toBool());
  }
  sideBar_->SetColours(registry.value("KenarMenu/BasRenk", kDefaultBegin).toInt(),
                       registry.value("KenarMenu/BitRenk", kDefaultEnd).toInt());
  sideBar_->SetLook(registry.value("KenarMenu/Biçim", kDefaultPaintStyle).toInt(),
                    registry.value("KenarMenu/Gölgeleme", kDefaultFillStyle).toInt());
  sideBar_->SetOpenGroup(registry.value("KenarMenu/AktifGrup", "Görüntü").toString());
  const bool left = registry.value("KenarMenu/ALign", "Sol").toString() == "Sol";
  addDockWidget(left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, sideBar_);
}

void TVarnMDIFrm::WriteRegistry() {
  QSettings registry = Registry();
  registry.setValue("SagTusMenu/Acik", rightButtonMenu_);
  registry.setValue("KenarMenu/Acik", actionItems_.at(UiAction::SideBarToggle)->isChecked());
  if (settings_.MenuSonDurumKayit) registry.setValue("Menu/State", saveState());
  if (!settings_.KenarMenuSonDurumKayit) return;
  for (std::size_t g = 0; g < SideBarGroups().size(); ++g) {
    registry.setValue(GroupKey(g), sideBar_->GroupVisible(static_cast<int>(g)));
  }
  registry.setValue("KenarMenu/AktifGrup", sideBar_->OpenGroup());
  registry.setValue("KenarMenu/BasRenk", sideBar_->BeginColour());
  registry.setValue("KenarMenu/BitRenk", sideBar_->EndColour());
  registry.setValue("KenarMenu/Biçim", sideBar_->PaintStyle());
  registry.setValue("KenarMenu/Gölgeleme", sideBar_->FillStyle());
  registry.setValue("KenarMenu/ALign",
                    dockWidgetArea(sideBar_) == Qt::LeftDockWidgetArea ? "Sol" : "Sağ");
}

}  // namespace varn
