#pragma once
// Colours of the plan (Windows RGB values, red in the low byte) as OpenGL
// colours.

#include <QOpenGLFunctions_1_1>

#include "canvas/Canvas.h"

namespace varn {

inline void SetGlColour(QOpenGLFunctions_1_1& gl, Colour colour) {
  gl.glColor3ub(static_cast<GLubyte>(colour & 0xFF), static_cast<GLubyte>((colour >> 8) & 0xFF),
                static_cast<GLubyte>((colour >> 16) & 0xFF));
}

}  // namespace varn
