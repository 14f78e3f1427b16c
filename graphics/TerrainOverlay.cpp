#include "graphics/TerrainOverlay.h"

#include <stdexcept>
#include <vector>

#include "base/ArithmeticError.h"
#include "graphics/AddedPointDrawing.h"
#include "graphics/ContourDrawing.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/TriangleDrawing.h"

namespace varn {
namespace {

constexpr int kBoundaryMarkRadius = 2;

// The boundary as stored, without closing it, with a small circle on every
// vertex after the first. A vertex whose pixel is out of range lifts the pen.
void DrawBoundary(DrawRequest& request) {
  const TinStore& tin = request.model.tin;
  if (!tin.Boundary.Sinir || tin.Boundary.Vertices.empty()) return;
  Canvas& canvas = request.canvas;
  canvas.SetPen(request.model.tinDisplay.SinirRenk, 1, PenStyle::Solid, MixMode::Copy);
  canvas.SetBrush(0, BrushStyle::Clear);
  std::vector<PixelPoint> run;
  bool first = true;
  for (const WorldPoint& v : tin.Boundary.Vertices) {
    try {
      const ScreenPoint s = WorldToScreen(request.view, v.y, v.x);
      run.push_back({s.x, s.y});
    } catch (const ArithmeticError&) {
      if (run.size() >= 2) canvas.Polyline(run);
      run.clear();
      first = false;
      continue;
    }
    const PixelPoint p = run.back();
    if (!first) {
      canvas.Ellipse(p.x - kBoundaryMarkRadius, p.y - kBoundaryMarkRadius,
                     p.x + kBoundaryMarkRadius, p.y + kBoundaryMarkRadius);
    }
    first = false;
  }
  if (run.size() >= 2) canvas.Polyline(run);
}

}  // namespace

void DrawTerrainPass(DrawRequest& request) {
  DrawBoundary(request);
  DrawAddedPoints(request);
  // The OpenGL pass has drawn them already.
  if (request.openGl == nullptr) DrawTinTriangles(request);
  Refresh(request);
}

void DrawTerrainOverlay(DrawRequest& request) {
  DrawTerrainPass(request);
  if (Shown(request, ProjectParameters::kDrawContours)) DrawContours(request);
}

}  // namespace varn
