#pragma once
// The triangles and control lines of the TIN through OpenGL, for the OpenGL
// drawing mode of a window.

#include <QOpenGLFunctions_1_1>

#include "graphics/DrawRequest.h"

namespace varn {

// The triangle pass on the current OpenGL context, whose projection maps the
// window's pixels (see RunOpenGlPass): outlines of the triangles of the
// kinds shown with a corner strictly inside the clip window, ordinary ones
// in "NormalUcgenRenk" and cancelled ones in "IptalUcgenRenk", and, while
// control lines are on, the control lines of the ordinary triangles in
// their band colours (a triangle with a corner at elevation 0 gets none).
// Esc or the right button ends the loop.
void DrawTinGL(DrawRequest& request, QOpenGLFunctions_1_1& gl);

}  // namespace varn
