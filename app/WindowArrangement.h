#pragma once
// The "P&encere" menu's arrangements of the windows in the MDI area, and the
// list of open windows at the end of that menu.

class QMdiArea;
class QMenu;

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

}  // namespace varn
