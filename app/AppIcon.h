#pragma once
// Varn's own icon, drawn here: a green terrain of triangles under brown
// contour lines. The main window, the graphics windows and the desktop entry
// (data/varn.svg, the same picture) carry it.

#include <QIcon>

namespace varn {

QIcon AppIcon();

}  // namespace varn
