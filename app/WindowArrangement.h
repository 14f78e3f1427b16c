#pragma once
// The "P&encere" menu's arrangements of the windows in the MDI area, the
// list of open windows at the end of that menu, and Ctrl+F4.

class QMdiArea;
class QMenu;
class QWidget;

namespace varn {

// "Y&atay Döşe": the windows one above the other, each as wide as the area.
void TileHorizontally(QMdiArea& area);
// "&Basamakla": the windows stepped down and right by a title bar's height,
// each as large as the steps leave room for, and never smaller than half
// the area (a graphics window has no size of its own to fall back on).
void Cascade(QMdiArea& area);
// Before `menu` opens, its last items become one check item per open window
// (the active one checked); choosing one activates that window.
void ListWindowsIn(QMenu& menu, QMdiArea& area);
// Ctrl+F4, the usual key for closing a document window, anywhere in
// `owner`: the active window of the area closes as by its close button, with
// the same questions (the first graphics window, which has no close button,
// refuses and says why).
void CloseActiveWindowOnCtrlF4(QWidget& owner, QMdiArea& area);

}  // namespace varn
