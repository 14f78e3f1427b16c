// The main window's settings: "Varn56.ini" and the per-user values under
// "Norvik/Varn2006".
#include <QSettings>

#include "app/ConfigDirectory.h"
#include "app/MainWindow.h"
#include "app/SideBar.h"

namespace varn {
namespace {

QSettings Registry() {
  return QSettings("Norvik", "Varn2006");
}

QString GroupKey(std::size_t group) {
  return QString("KenarMenu/Group%1Acik").arg(group);
}

// A stored number outside what it may be, or no number at all, gives way to
// the designed value.
int ReadNumber(const QSettings& registry, const QString& key, int designed, int lowest,
               int highest) {
  bool ok = false;
  const int value = registry.value(key, designed).toInt(&ok);
  return ok && value >= lowest && value <= highest ? value : designed;
}

SideBarLook ReadLook(const QSettings& registry) {
  const SideBarLook designed;
  constexpr int kWhite = 0xFFFFFF;
  return {ReadNumber(registry, "KenarMenu/BasRenk", designed.begin, 0, kWhite),
          ReadNumber(registry, "KenarMenu/BitRenk", designed.end, 0, kWhite),
          ReadNumber(registry, "KenarMenu/Biçim", designed.paintStyle, 0, 2),
          ReadNumber(registry, "KenarMenu/Gölgeleme", designed.fillStyle, 0, 2)};
}

PictureLayout ReadSideBarLayout(const QSettings& registry) {
  PictureLayout layout = DecodeLayout(registry.value("KenarMenu/Gruplar").toStringList())
                             .value_or(DesignedSideBarLayout());
  for (std::size_t g = 0; g < layout.size(); ++g) {
    layout[g].visible = registry.value(GroupKey(g), true).toBool();
  }
  return layout;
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
    // The place is the frame's, as x() and y() give it back on closing (with
    // a window manager the title bar would otherwise sit above the stored
    // place and the window creep up by its height each time); the size is
    // the client area's, as width() and height() give it back.
    move(settings_.MDIWinLeft, settings_.MDIWinTop);
    resize(settings_.MDIWinWidth, settings_.MDIWinHeight);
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
  if (settings_.MenuSonDurumKayit) {
    const std::optional<PictureLayout> keys =
        DecodeLayout(registry.value("Menu/Tuslar").toStringList());
    if (keys) SetKeyBar(keys->front().pictures);
  }
  if (!settings_.KenarMenuSonDurumKayit) return;
  sideBar_->SetLayout(ReadSideBarLayout(registry));
  sideBar_->SetLook(ReadLook(registry));
  sideBar_->SetOpenGroup(registry.value("KenarMenu/AktifGrup", "Görüntü").toString());
  const bool left = registry.value("KenarMenu/ALign", "Sol").toString() == "Sol";
  addDockWidget(left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, sideBar_);
}

void TVarnMDIFrm::WriteRegistry() {
  QSettings registry = Registry();
  registry.setValue("SagTusMenu/Acik", rightButtonMenu_);
  registry.setValue("KenarMenu/Acik", actionItems_.at(UiAction::SideBarToggle)->isChecked());
  if (settings_.MenuSonDurumKayit) {
    registry.setValue("Menu/State", saveState());
    registry.setValue("Menu/Tuslar", EncodeLayout({{kKeyBarCaption, keyBarPictures_, true}}));
  }
  if (!settings_.KenarMenuSonDurumKayit) return;
  const PictureLayout& layout = sideBar_->Layout();
  registry.setValue("KenarMenu/Gruplar", EncodeLayout(layout));
  for (std::size_t g = 0; g < layout.size(); ++g) registry.setValue(GroupKey(g), layout[g].visible);
  registry.setValue("KenarMenu/AktifGrup", sideBar_->OpenGroup());
  const SideBarLook& look = sideBar_->Look();
  registry.setValue("KenarMenu/BasRenk", look.begin);
  registry.setValue("KenarMenu/BitRenk", look.end);
  registry.setValue("KenarMenu/Biçim", look.paintStyle);
  registry.setValue("KenarMenu/Gölgeleme", look.fillStyle);
  registry.setValue("KenarMenu/ALign",
                    dockWidgetArea(sideBar_) == Qt::LeftDockWidgetArea ? "Sol" : "Sağ");
}

}  // namespace varn
