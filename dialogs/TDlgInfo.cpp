#include "dialogs/TDlgInfo.h"

namespace varn {

// Builds the modeless "Bilgi" form with one Ok-role button captioned "&Değiştir", at least
// kInfoPanelWidth wide. WA_ShowWithoutActivating means showing the form does not activate its
// window.
std::unique_ptr<ModelessForm> MakeTDlgInfo(ModelessForm::Hooks hooks, QWidget* parent) {
  auto dialog = std::make_unique<ModelessForm>(
      std::vector<ModelessForm::Button>{{"&Değiştir", DialogButton::Ok, {}}}, std::move(hooks),
      parent);
  dialog->setObjectName("TDlgInfo");
  dialog->setWindowTitle("Bilgi");
  dialog->setMinimumWidth(kInfoPanelWidth);
  dialog->SetTakesFocus(false);
  dialog->setAttribute(Qt::WA_ShowWithoutActivating);
  return dialog;
}

}  // namespace varn
