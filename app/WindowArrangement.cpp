/*
 * Acts on a QMdiArea in four ways. Two arrangements set each sub-window's geometry directly. A
 * window list is rebuilt in a menu each time it opens, and a Ctrl+F4 action on the owner closes
 * the active sub-window.
 */
#include "app/WindowArrangement.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <algorithm>

namespace varn {

void TileHorizontally(QMdiArea& area) {
  const QList<QMdiSubWindow*> list = area.subWindowList();
  if (list.isEmpty()) return;
  // Integer division leaves the remainder unused at the bottom: 500 pixels over 3 windows gives
  // 166 each, with tops at 0, 166 and 332.
  const int height = area.viewport()->height() / static_cast<int>(list.size());
  int top = 0;
  for (QMdiSubWindow* window : list) {
    // Restoring first lets setGeometry take effect on a maximised or minimised window; unlike
    // Cascade, minimised windows are tiled too.
    window->showNormal();
    window->setGeometry(0, top, area.viewport()->width(), height);
    top += height;
  }
}

void Cascade(QMdiArea& area) {
  QList<QMdiSubWindow*> list;
  for (QMdiSubWindow* window : area.subWindowList()) {
    if (!window->isMinimized()) list.push_back(window);
  }
  if (list.isEmpty()) return;
  const QSize room = area.viewport()->size();
  const int step = std::max(area.style()->pixelMetric(QStyle::PM_TitleBarHeight), 16);
  const int steps = static_cast<int>(list.size()) - 1;
  // In an 800 by 600 viewport with 4 windows and a step of 20, each window is 740 by 540 at
  // offsets 0, 20, 40 and 60; the min below clamps later windows once the offset passes the spare
  // room.
  const int width = std::max(room.width() - steps * step, room.width() / 2);
  const int height = std::max(room.height() - steps * step, room.height() / 2);
  int offset = 0;
  for (QMdiSubWindow* window : list) {
    window->showNormal();
    window->setGeometry(std::min(offset, room.width() - width),
                        std::min(offset, room.height() - height), width, height);
    // Raising in list order puts the last window on top, and the active one is raised again
    // afterwards.
    window->raise();
    offset += step;
  }
  if (QMdiSubWindow* active = area.activeSubWindow()) active->raise();
}

void ListWindowsIn(QMenu& menu, QMdiArea& area) {
  auto* listed = new QActionGroup(&menu);
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &area, listed] {
    // Only the previous list's actions are removed, so other menu items stay and the new list goes
    // at the end.
    for (QAction* action : listed->actions()) {
      menu.removeAction(action);
      delete action;
    }
    int number = 0;
    for (QMdiSubWindow* window : area.subWindowList()) {
      ++number;
      const QString text = QString("&%1 %2").arg(number).arg(window->windowTitle());
      QAction* action = listed->addAction(text);
      action->setCheckable(true);
      action->setChecked(window == area.activeSubWindow());
      menu.addAction(action);
      QObject::connect(action, &QAction::triggered, &area,
                       [&area, target = QPointer<QMdiSubWindow>(window)] {
                         // The window may have closed since the menu was built; the QPointer is
                         // then null and the item does nothing.
                         if (!target) return;
                         if (target->isMinimized()) target->showNormal();
                         area.setActiveSubWindow(target);
                       });
    }
  });
}

void CloseActiveWindowOnCtrlF4(QWidget& owner, QMdiArea& area) {
  const QKeySequence key(Qt::CTRL | Qt::Key_F4);
  auto* close = new QAction(&owner);
  close->setShortcut(key);
  owner.addAction(close);
  QObject::connect(close, &QAction::triggered, &area, [&area] {
    if (QMdiSubWindow* active = area.activeSubWindow()) active->close();
  });
  // Every window's own system menu carries the key as well, for itself, so
  // with two windows open the key is ambiguous and does nothing. Each window
  // is activated when it opens, and gives the key up then.
  QObject::connect(&area, &QMdiArea::subWindowActivated, &area, [key](QMdiSubWindow* window) {
    if (!window || !window->systemMenu()) return;
    for (QAction* action : window->systemMenu()->actions()) {
      if (action->shortcuts().contains(key)) action->setShortcuts({});
    }
  });
}

}  // namespace varn
