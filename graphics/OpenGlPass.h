#pragma once
// The OpenGL drawing mode of a graphics window: the bulk of a dense plan (the
// TIN, the lines, the straight and polyline elements) drawn through OpenGL
// into an offscreen picture, which then becomes the window's picture; the
// redraw draws everything else on top.

#include "graphics/DrawRequest.h"

namespace varn {

// Clears to "ZeminRengi", draws the triangle pass (DrawTinGL), then the lines
// (switch H) and the straight and polyline elements whose layers are on, in
// their layer colours and, with "Kalınlıkları göster", widths, and copies the
// picture onto the request's canvas. The projection maps the window's pixels
// the way WorldToScreen does, so everything lands where the ordinary drawing
// puts it. False, with nothing drawn, when no OpenGL 1.1 context can be made
// (no display, a platform without OpenGL) or the canvas cannot take a
// picture. Esc or the right button ends a loop; what was drawn is kept.
bool RunOpenGlPass(DrawRequest& request);

}  // namespace varn
