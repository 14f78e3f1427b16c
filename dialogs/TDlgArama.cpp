/*
 * Builds the search dialog: its first button reports Ok through the hooks, and its second only
 * switches the form between kSearchShortRows rows and all rows. The dialog opens showing the short
 * form.
 */
#include "dialogs/TDlgArama.h"

namespace varn {

std::unique_ptr<ModelessForm> MakeTDlgArama(ModelessForm::Hooks hooks, QWidget* parent) {
  const auto toggle = [](ModelessForm& form) {
    // From the short form to every row, and from every row back to kSearchShortRows.
    form.LimitRows(form.RowLimit() == 0 ? kSearchShortRows : 0);
  };
  auto dialog = std::make_unique<ModelessForm>(
      std::vector<ModelessForm::Button>{{"Aram İşlemini Başlat", DialogButton::Ok, {}},
                                        {"Diğer Parametreler", DialogButton::Ok, toggle}},
      std::move(hooks), parent);
  dialog->setObjectName("TDlgArama");
  dialog->setWindowTitle("Eleman Arama");
  dialog->LimitRows(kSearchShortRows);
  return dialog;
}

}  // namespace varn
