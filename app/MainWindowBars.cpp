// The user's arrangement of the side bar and the button bar: the side bar's
// settings dialog and the two customisation dialogs.
#include <QToolBar>

#include "app/CustomiseDialog.h"
#include "app/MainWindow.h"
#include "app/MenuTable.h"
#include "app/SideBar.h"
#include "app/SideBarIcons.h"
#include "app/TDlgKenMenu.h"

namespace varn {

// Rebuilds the button bar from `pictures`, replacing both the stored list and every old button. A
// separator entry adds a separator and no button, so a list of only separators still makes the bar
// visible.
void TVarnMDIFrm::SetKeyBar(std::vector<int> pictures) {
  keyBarPictures_ = std::move(pictures);
  keyBar_->clear();
  for (const int picture : keyBarPictures_) {
    if (picture == kSeparatorPicture) {
      keyBar_->addSeparator();
      continue;
    }
    // Each button gets its target now and keeps a copy in its lambda. Whether it is enabled is
    // decided once here, from whether the commands handle that target.
    const UiTarget target = SideBarTarget(picture, session_.commands);
    QAction* action = keyBar_->addAction(SideBarIcon(picture), StoredCaption(picture));
    action->setProperty("picture", picture);
    action->setEnabled(TargetHandled(target, session_.commands));
    connect(action, &QAction::triggered, this, [this, target] { Trigger(target); });
  }
  keyBar_->setVisible(!keyBarPictures_.empty());
}

void TVarnMDIFrm::ShowSideBarSettings() {
  TDlgKenMenu dialog(this);
  // The dialog starts from the current state: the bar's look, whether it is docked on the right,
  // and the flag for storing the last state.
  dialog.Load({sideBar_->Look(), dockWidgetArea(sideBar_) == Qt::RightDockWidgetArea,
               settings_.KenarMenuSonDurumKayit});
  if (dialog.exec() != QDialog::Accepted) return;
  const SideBarSettings chosen = dialog.Settings();
  // Adding the dock widget again moves the side bar to the chosen side.
  addDockWidget(chosen.right ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, sideBar_);
  sideBar_->SetLook(chosen.look);
  settings_.KenarMenuSonDurumKayit = chosen.store;
  // "Original" puts back the designed layout after the look has been set.
  if (dialog.Original()) sideBar_->SetLayout(DesignedSideBarLayout());
}

void TVarnMDIFrm::CustomiseSideBar() {
  CustomiseDialog dialog("Kenar Menü Özelleştir", sideBar_->Layout(), DesignedSideBarLayout(),
                         true, this);
  if (dialog.exec() == QDialog::Accepted) sideBar_->SetLayout(dialog.Result());
}

void TVarnMDIFrm::CustomiseKeyBar() {
  // The button bar is handed over as one group whose designed default is empty. Only the first
  // group of the result is read back.
  CustomiseDialog dialog("Tuş Menü Özelleştir", {{kKeyBarCaption, keyBarPictures_, true}},
                         {{kKeyBarCaption, {}, true}}, false, this);
  if (dialog.exec() == QDialog::Accepted) SetKeyBar(dialog.Result().front().pictures);
}

}  // namespace varn
