#pragma once
// The side bar's pictures, drawn by the program: a small tile whose colour
// tells the kind of work (project, view, editing, triangles, contours) and
// whose figure tells the item.

#include <QIcon>

namespace varn {

QIcon SideBarIcon(int picture);

}  // namespace varn
