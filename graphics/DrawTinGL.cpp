/*
 * Draws the TIN's triangles as outlines through OpenGL 1.1 immediate mode. DrawTinGL returns at
 * once when both triangle switches are off. Otherwise GlTriangles walks every triangle, skips
 * those whose switch is off or whose corners cannot be drawn, and colours each by the sign of its
 * number. For positive triangles it can add control-line segments in palette colours. The last
 * colour sent is cached so repeated triangles of one colour send no colour calls.
 */
#include "graphics/DrawTinGL.h"

#include <array>

#include "graphics/DrawProgress.h"
#include "graphics/GlColour.h"
#include "graphics/PaletteColour.h"
#include "graphics/TriangleDrawing.h"
#include "graphics/VertexPixels.h"
#include "terrain/ControlLines.h"

namespace varn {
namespace {

class GlTriangles {
 public:
  GlTriangles(DrawRequest& request, QOpenGLFunctions_1_1& gl)
      : request_(request),
        gl_(gl),
        display_(request.model.tinDisplay),
        vertices_(request.view, TinPoints(request.model)),
        controlLinesOn_(request.model.contours.ControlLinesOn),
        controlSettings_{request.model.contours.ContourInterval,
                         request.model.tin.ElevationRange.smallest, request.model.tin.BandWidth} {}

  void Draw() {
    // With the line polygon mode, each GL_TRIANGLES primitive below draws only its outline.
    gl_.glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    SetColour(display_.NormalUcgenRenk);
    for (const TriangleRecord& t : request_.model.tin.Triangles()) {
      if (CheckCancel(request_)) return;
      if (Shown(t)) DrawOne(t);
    }
  }

 private:
  bool Shown(const TriangleRecord& t) const {
    // A positive number is a normal triangle; zero and negative numbers follow the
    // cancelled-triangle switch.
    if (t.number > 0) return display_.UcgenAcKapa;
    return display_.IptalUcgenAcKapa;
  }

  void SetColour(Colour colour) {
    // current_ starts at -1, so the first colour is always sent.
    if (colour == current_) return;
    SetGlColour(gl_, colour);
    current_ = colour;
  }

  void DrawOne(const TriangleRecord& t) {
    // An empty result skips the triangle entirely, control lines included.
    const auto drawn = DrawnCorners(request_.view, vertices_, t);
    if (!drawn) return;
    std::array<ScreenPoint, 3> corners;
    for (std::size_t k = 0; k < 3; ++k) corners[k] = {(*drawn)[k].x, (*drawn)[k].y};
    // Only a negative number takes the cancelled colour; zero takes the normal one.
    SetColour(t.number < 0 ? display_.IptalUcgenRenk : display_.NormalUcgenRenk);
    // Each triangle gets its own glBegin/glEnd, because its control lines need a separate GL_LINES
    // primitive.
    gl_.glBegin(GL_TRIANGLES);
    for (const ScreenPoint& c : corners) gl_.glVertex2i(c.x, c.y);
    gl_.glEnd();
    if (t.number > 0 && controlLinesOn_) DrawControlLines(t, corners);
  }

  void DrawControlLines(const TriangleRecord& t, const std::array<ScreenPoint, 3>& corners) {
    std::array<double, 3> z;
    // The corner elevations, in the same order as the screen corners passed alongside.
    for (std::size_t k = 0; k < 3; ++k) z[k] = vertices_.Vertex(t.vertex[k])->z;
    const ControlLines lines = ComputeControlLines(corners, z, controlSettings_);
    // No filled triangle in this mode: a corner without elevation leaves
    // the triangle with its outline only.
    if (lines.fillInstead) return;
    gl_.glBegin(GL_LINES);
    for (const ControlSegment& s : lines.segments) {
      SetColour(PaletteColour(s.paletteIndex));
      gl_.glVertex2i(s.from.x, s.from.y);
      gl_.glVertex2i(s.to.x, s.to.y);
    }
    gl_.glEnd();
    // Puts the cached colour back on the normal triangle colour after the palette colours of the
    // segments.
    SetColour(display_.NormalUcgenRenk);
  }

  DrawRequest& request_;
  QOpenGLFunctions_1_1& gl_;
  const TinDisplaySettings& display_;
  VertexPixels vertices_;
  const bool controlLinesOn_;
  const ControlLineSettings controlSettings_;
  Colour current_ = -1;
};

}  // namespace

void DrawTinGL(DrawRequest& request, QOpenGLFunctions_1_1& gl) {
  const TinDisplaySettings& display = request.model.tinDisplay;
  if (!display.UcgenAcKapa && !display.IptalUcgenAcKapa) return;
  GlTriangles(request, gl).Draw();
}

}  // namespace varn
