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

void TVarnMDIFrm::ShowSymbolDialog() {
  const int before = symbolDialog_->Changes();
  // The symbol picked last time stays picked, for "Sembol Açıklama".
  symbolDialog_->PickSymbol(this, symbolDialog_->editor().SelectedSymbol());
  if (symbolDialog_->Changes() != before) windows_->RedrawAll();
}

}  // namespace varn
