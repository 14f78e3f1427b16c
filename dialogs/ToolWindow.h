#pragma once
// The small windows that stay over the main window (the layer list, the
// overview, the information and search forms) carry a title bar with a close
// button only, as tool windows do on the family's desktop. Without saying so
// a window manager adds minimise and maximise buttons, which leave a narrow
// window such as the layer list no room for its title.

#include <Qt>

namespace varn {

inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowCloseButtonHint;

}  // namespace varn
