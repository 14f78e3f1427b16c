// The 3D window of the main window: one at most, brought forward when the
// command asks for it again.

#include <QMdiArea>

#include "app/MainWindow.h"
#include "app/StatusPanels.h"
#include "app/WindowPlacement.h"
#include "view3d/Tdlg3dfrm.h"

namespace varn {

void TVarnMDIFrm::Show3dWindow() {
  if (window3d_) {
    window3d_->showNormal();
    area_->setActiveSubWindow(window3d_);
    return;
  }
  auto* window = new Tdlg3dfrm(session_, ProjectIniPath(session_.projectPath),
                               [this](const QString& text) { status_->SetPrompt(text); });
  window3d_ = area_->addSubWindow(window);
  window3d_->setAttribute(Qt::WA_DeleteOnClose);
  window3d_->setGeometry(window->SavedPlace());
  window3d_->show();
  window->canvas().setFocus();
}

}  // namespace varn
