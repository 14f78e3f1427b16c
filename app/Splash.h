#pragma once

#include <QPixmap>

namespace varn {

// The start-up picture: the program's name over a small terrain of
// triangles and contour lines.
QPixmap SplashPicture();

}  // namespace varn
