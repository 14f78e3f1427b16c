#pragma once
// A small project's graphics windows in an MDI area on the offscreen
// platform, with a scripted port that records what the windows ask.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>
#include <sstream>

#include "app/GraphicsWindow.h"
#include "app/WindowList.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "graphics/DrawResources.h"

namespace varn {

// A mouse move with no button held, as the window's tracking sees it.
inline void MoveTo(QWidget& window, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &move);
}

class GraphicsWindows : public ::testing::Test {
 protected:
  GraphicsWindows() : port_({}, transcript_), session_(port_) {
    session_.project.Limits = ProjectLimits{
        .FullXMin = 4400000, .FullYMin = 500000, .FullXMax = 4400400, .FullYMax = 501000};
    session_.project.ProjectOpen = true;
    session_.projectPath = Dir() / "deneme.kpd5";
    area_.resize(1000, 700);
    area_.show();
  }

  std::filesystem::path Dir() const { return dir_.path().toStdString(); }

  WindowList& List() {
    if (!list_) list_ = std::make_unique<WindowList>(session_, resources_, area_, hooks_);
    return *list_;
  }

  // A window of the given client size, drawn once.
  TGlgraff& ShownWindow(int width = 400, int height = 300) {
    TGlgraff& window = *List().NewWindow();
    window.parentWidget()->showNormal();
    window.resize(width, height);
    window.FullRedraw();
    return window;
  }

  QTemporaryDir dir_;
  std::ostringstream transcript_;
  ScriptPort port_;
  Session session_;
  DrawResources resources_;
  QMdiArea area_;
  // Set before the first List() call to see what the windows ask for.
  WindowList::Hooks hooks_;
  std::unique_ptr<WindowList> list_;
};

}  // namespace varn
