#pragma once
// The OpenGL drawing mode of a graphics window: the bulk of a dense plan (the
// TIN, the lines, the straight and polyline elements) drawn through OpenGL
// into an offscreen picture, which then becomes the window's picture; the
// redraw draws everything else on top.

#include <memory>

#include "graphics/DrawRequest.h"

class QImage;
class QOpenGLFunctions_1_1;

namespace varn {

// An OpenGL 1.1 context on an offscreen surface, with a picture of the
// window's size to draw into. A window in the OpenGL drawing mode keeps one
// for as long as the mode is on, so a redraw does not pay for making it.
class OpenGlTarget {
 public:
  OpenGlTarget();
  ~OpenGlTarget();
  OpenGlTarget(const OpenGlTarget&) = delete;
  OpenGlTarget& operator=(const OpenGlTarget&) = delete;

  // Makes the context current and binds a picture of this size (a new one
  // when the size changed); false when no OpenGL 1.1 context can be made.
  bool Begin(int width, int height);
  QOpenGLFunctions_1_1& Functions();
  QImage Picture() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Clears to "ZeminRengi", draws the triangle pass (DrawTinGL), then the lines
// (switch H) and the straight and polyline elements whose layers are on, in
// their layer colours and, with "Kalınlıkları göster", widths, and copies the
// picture onto the request's canvas. The projection maps the window's pixels
// the way WorldToScreen does, so everything lands where the ordinary drawing
// puts it. False, with nothing drawn, when no OpenGL 1.1 context can be made
// (no display, a platform without OpenGL) or the canvas cannot take a
// picture. Esc or the right button ends a loop; what was drawn is kept.
bool RunOpenGlPass(DrawRequest& request, OpenGlTarget& target);

}  // namespace varn
