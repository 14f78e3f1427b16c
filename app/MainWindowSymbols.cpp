// The main window's part of the symbol dialog: made once, shown from the
// menu and the side bar, the map redrawn when the library changed.

#include "app/MainWindow.h"
#include "app/WindowList.h"
#include "base/Paths.h"
#include "dialogs/TfrmSembol.h"

namespace varn {

void TVarnMDIFrm::MakeSymbolDialog() {
  symbolDialog_ = std::make_unique<TfrmSembol>(resources_.symbols, session_.project,
                                               DataDirectory(), port_, this);
}

std::optional<int> TVarnMDIFrm::PickSymbol(int current) {
  const int before = symbolDialog_->Changes();
  const std::optional<int> picked = symbolDialog_->PickSymbol(this, current);
  if (symbolDialog_->Changes() != before) windows_->RedrawAll();
  return picked;
}

void TVarnMDIFrm::ShowSymbolDialog() {
  // The symbol picked last time stays picked, for "Sembol Açıklama".
  PickSymbol(symbolDialog_->editor().SelectedSymbol());
}

}  // namespace varn
