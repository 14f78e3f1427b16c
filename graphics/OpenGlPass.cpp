/*
 * Draws the bulk of a plan through a legacy OpenGL 1.1 context into an offscreen frame buffer,
 * then copies that picture onto a QPainter-backed canvas. OpenGlTarget keeps the surface, context,
 * function table and frame buffer in Parts, which the first Begin creates and later redraws reuse;
 * Functions and Picture dereference that state, so Begin must have returned true first.
 * RunOpenGlPass sets a pixel projection, clears to the background colour, hands the functions to
 * DrawTinGL, then has one GlLayerLines draw the line table and the element table. GlLayerLines
 * remembers the last layer so colour and width change only between layers.
 */
#include "graphics/OpenGlPass.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <memory>
#include <optional>
#include <vector>

#include "graphics/ClipSegment.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/DrawTinGL.h"
#include "graphics/GlColour.h"
#include "graphics/LayerPen.h"
#include "graphics/PenWidth.h"
#include "graphics/PointAt.h"
#include "graphics/PolylineCurve.h"
#include "graphics/QPainterCanvas.h"
#include "model/PolylineElement.h"

namespace varn {
namespace {

using P = ProjectParameters;
using E = ElementRecord;

// Pixels as the canvas counts them: x to the right, y down from the top. The
// half-pixel shift puts a vertex on the centre of its pixel, the one the
// canvas would paint.
void SetPixelProjection(QOpenGLFunctions_1_1& gl, int width, int height) {
  gl.glViewport(0, 0, width, height);
  gl.glMatrixMode(GL_PROJECTION);
  gl.glLoadIdentity();
  // Bottom and top are given as height and 0, so y grows downward like screen rows; a depth range
  // of -1..1 is enough for vertices at z 0.
  gl.glOrtho(0, width, height, 0, -1, 1);
  gl.glMatrixMode(GL_MODELVIEW);
  gl.glLoadIdentity();
  gl.glTranslated(0.5, 0.5, 0);
}

void ClearTo(QOpenGLFunctions_1_1& gl, Colour colour) {
  // Red is taken from the low byte and blue from the third: 0x0080FF clears to red 1.0, green
  // about 0.5, blue 0.
  gl.glClearColor(static_cast<float>(colour & 0xFF) / 255,
                  static_cast<float>((colour >> 8) & 0xFF) / 255,
                  static_cast<float>((colour >> 16) & 0xFF) / 255, 1);
  gl.glClear(GL_COLOR_BUFFER_BIT);
}

// Lines and elements in their layers' colours and widths; the layer is set
// only when it differs from the previous one.
class GlLayerLines {
 public:
  GlLayerLines(DrawRequest& request, QOpenGLFunctions_1_1& gl)
      : request_(request), gl_(gl), showThickness_(Shown(request, P::kShowLineThickness)) {}

  // False when LayerIfOn gives no record, so the caller skips the entity; otherwise the layer's
  // colour and pen width are in effect afterwards.
  bool Layer(const Project& project, int layer) {
    const LayerRecord* record = LayerIfOn(project, layer);
    if (record == nullptr) return false;
    if (layer != current_) {
      SetGlColour(gl_, record->colour);
      // PenWidthOf returns 1 when thicknesses are not shown, so every layer then draws one pixel
      // wide.
      gl_.glLineWidth(static_cast<float>(PenWidthOf(record->thickness, showThickness_)));
      current_ = layer;
    }
    return true;
  }

  void Path(const std::vector<WorldPoint>& path) {
    for (std::size_t i = 1; i < path.size(); ++i) Segment(path[i - 1], path[i]);
  }

  void Segment(WorldPoint from, WorldPoint to) {
    // Nothing is sent to OpenGL when ClipSegment returns false.
    if (!ClipSegment(request_.view, from, to)) return;
    const ScreenPoint a = WorldToScreen(request_.view, from.y, from.x);
    const ScreenPoint b = WorldToScreen(request_.view, to.y, to.x);
    // Each segment is its own glBegin/glEnd pair of two integer vertices.
    gl_.glBegin(GL_LINES);
    gl_.glVertex2i(a.x, a.y);
    gl_.glVertex2i(b.x, b.y);
    gl_.glEnd();
  }

 private:
  DrawRequest& request_;
  QOpenGLFunctions_1_1& gl_;
  bool showThickness_;
  int current_ = 0;
};

// Lines whose start or end index PointAt cannot resolve, or whose layer is off, are skipped;
// cancellation is checked before every line.
void DrawGlLines(DrawRequest& request, GlLayerLines& lines) {
  const Project& project = request.model.project;
  for (const LineRecord& line : project.LineTable.Records()) {
    if (CheckCancel(request)) return;
    const PointRecord* start = PointAt(project, line.start);
    const PointRecord* end = PointAt(project, line.end);
    if (start == nullptr || end == nullptr || !lines.Layer(project, line.layer)) continue;
    lines.Segment({start->y, start->x}, {end->y, end->x});
  }
}

std::vector<WorldPoint> PolylinePath(const PolylineElement& polyline) {
  return IsCurved(polyline) ? PolylineCurve(polyline) : polyline.points;
}

void DrawGlElements(DrawRequest& request, GlLayerLines& lines) {
  const Project& project = request.model.project;
  const bool straight = Shown(request, P::kDrawStraightLines);
  const bool polylines = Shown(request, P::kDrawPolylines);
  // The index is advanced inside the body because a polyline header covers several records: a
  // header at 10 with recordCount 4 moves i to 14.
  for (int i = 1; i <= project.ElementTable.Count();) {
    if (CheckCancel(request)) return;
    const ElementRecord& e = project.ElementTable.Load(i);
    if (e.kind == E::kPolylineHeader && polylines) {
      const std::optional<PolylineElement> polyline = ReadPolyline(project, i);
      // When the polyline cannot be read, i moves on by one record only.
      i += polyline ? polyline->recordCount : 1;
      if (polyline && lines.Layer(project, e.layer)) lines.Path(PolylinePath(*polyline));
      continue;
    }
    // Advancing before the straight-line test lets every non-polyline record step by exactly one.
    ++i;
    if (e.kind == E::kLine && straight && lines.Layer(project, e.layer)) {
      lines.Segment({e.y, e.x}, {e.shape.Get(E::kY2), e.shape.Get(E::kX2)});
    }
  }
}

// The offscreen picture becomes the window's picture, pixel for pixel.
bool CopyToCanvas(Canvas& canvas, const QImage& picture) {
  // Only a QPainterCanvas can take the picture; any other canvas gives false.
  auto* painterCanvas = dynamic_cast<QPainterCanvas*>(&canvas);
  if (painterCanvas == nullptr) return false;
  QPainter& painter = painterCanvas->Painter();
  const QPainter::CompositionMode kept = painter.compositionMode();
  // Source mode replaces the window's pixels instead of blending over them; the previous mode is
  // restored so later drawing composites as before.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture);
  painter.setCompositionMode(kept);
  return true;
}

}  // namespace

// failed records an unsuccessful Open so that later Begin calls return false without trying again.
struct OpenGlTarget::Parts {
  QOffscreenSurface surface;
  QOpenGLContext context;
  QOpenGLFunctions_1_1* gl = nullptr;
  std::unique_ptr<QOpenGLFramebufferObject> picture;
  bool failed = false;

  bool Open() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // The compatibility profile keeps the fixed-function calls (glBegin, glMatrixMode, glOrtho)
    // that core profiles lack.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    surface.setFormat(format);
    surface.create();
    context.setFormat(format);
    // The checks short-circuit in order: the surface must be valid before the context is created,
    // and the context must be current before its functions are resolved.
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return false;
    gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(&context);
    return gl != nullptr && gl->initializeOpenGLFunctions();
  }

  ~Parts() {
    // The picture's frame buffer belongs to the context: free it while current.
    if (picture && context.makeCurrent(&surface)) picture.reset();
    // Releases the context only when it is this one that is current.
    if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
  }
};

OpenGlTarget::OpenGlTarget() = default;
OpenGlTarget::~OpenGlTarget() = default;

// Open runs once per target; after a failure every later Begin returns false.
bool OpenGlTarget::Begin(int width, int height) {
  if (!parts_) {
    parts_ = std::make_unique<Parts>();
    parts_->failed = !parts_->Open();
  }
  Parts& p = *parts_;
  if (p.failed || !p.context.makeCurrent(&p.surface)) return false;
  // The frame buffer is rebuilt only when the size changes, for example from 800×600 to 1024×600
  // after a resize.
  if (!p.picture || p.picture->size() != QSize(width, height)) {
    p.picture = std::make_unique<QOpenGLFramebufferObject>(width, height);
  }
  // Binding sends the following drawing into the frame buffer rather than the surface.
  return p.picture->isValid() && p.picture->bind();
}

// Valid only after Begin has returned true; before the first Begin parts_ is null.
QOpenGLFunctions_1_1& OpenGlTarget::Functions() {
  return *parts_->gl;
}

// toImage reads the frame buffer's pixels back into memory.
QImage OpenGlTarget::Picture() const {
  return parts_->picture->toImage();
}

bool RunOpenGlPass(DrawRequest& request, OpenGlTarget& target) {
  // Checking the canvas before Begin avoids creating a context whose picture could not be used.
  if (dynamic_cast<QPainterCanvas*>(&request.canvas) == nullptr) return false;
  const int width = request.view.ClientWidth;
  const int height = request.view.ClientHeight;
  // A zero or negative client size gives false before any OpenGL work.
  if (width <= 0 || height <= 0 || !target.Begin(width, height)) return false;
  QOpenGLFunctions_1_1& gl = target.Functions();
  SetPixelProjection(gl, width, height);
  ClearTo(gl, Settings(request).raw.Get(P::kBackgroundColour));
  DrawTinGL(request, gl);
  GlLayerLines lines(request, gl);
  // Only the line table depends on this switch; DrawGlElements checks the element switches itself.
  if (Shown(request, P::kDrawLines) && !CheckCancel(request)) DrawGlLines(request, lines);
  DrawGlElements(request, lines);
  // glFinish waits until every drawing command has completed before the picture is read back.
  gl.glFinish();
  return CopyToCanvas(request.canvas, target.Picture());
}

}  // namespace varn
