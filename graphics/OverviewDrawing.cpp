/*
 * Paints the overview window: a black fill, then the chosen entity kinds at the overview's scale,
 * then an XOR rectangle marking the shown extents. Each kind is drawn by its own function over its
 * table. Only the line and element loops check for cancellation and refresh periodically; the
 * point loops do neither. The object drawing and the rectangle go through separate
 * DrawSwallowingArithmetic calls, and the rectangle comes last so that XOR inverts what lies
 * beneath it.
 */
#include "graphics/OverviewDrawing.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "graphics/ArithmeticGuard.h"
#include "graphics/DrawProgress.h"
#include "graphics/LayerPen.h"
#include "graphics/PointDrawing.h"
#include "model/Palette.h"

namespace varn {
namespace {

using E = ElementRecord;
using P = ProjectParameters;

constexpr Colour kBlack = 0;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kPureGreen = 0x00FF00;

// True for a pixel on the canvas: columns 0..Width-1 and rows 0..Height-1.
bool Inside(const Canvas& canvas, ScreenPoint p) {
  return p.x >= 0 && p.y >= 0 && p.x < canvas.Width() && p.y < canvas.Height();
}

// Every point of the table is sent to Pixel with no clip test and no layer test.
void DrawPointPixels(DrawRequest& request) {
  for (const PointRecord& p : request.model.project.PointTable.Records()) {
    const ScreenPoint s = WorldToScreen(request.view, p.y, p.x);
    request.canvas.Pixel({s.x, s.y}, kPureGreen);
  }
}

// Both survey tables share the traverse colour, read from the project's own parameters.
void DrawSurveyPixels(DrawRequest& request) {
  const Project& project = request.model.project;
  const Colour colour = project.Parameters.raw.Get(P::kTraverseColour);
  for (const auto* table : {&project.TraverseTable, &project.TriangulationTable}) {
    for (const SurveyPointRecord& p : table->Records()) {
      const ScreenPoint s = WorldToScreen(request.view, p.y, p.x);
      request.canvas.Pixel({s.x, s.y}, colour);
    }
  }
}

void DrawLineStrokes(DrawRequest& request) {
  const Project& project = request.model.project;
  LayerPen pen(request.canvas, project, false);
  PeriodicRefresh refresh(request);
  const int points = project.PointTable.Count();
  for (const LineRecord& line : project.LineTable.Records()) {
    if (CheckCancel(request)) return;
    refresh.Tick();
    // Indices outside 1..Count are skipped before Load, so a line whose end index is 0 draws
    // nothing.
    if (line.start < 1 || line.start > points || line.end < 1 || line.end > points) continue;
    // A null result from Select skips the line, leaving the previously selected pen untouched.
    if (pen.Select(line.layer) == nullptr) continue;
    const PointRecord& a = project.PointTable.Load(line.start);
    const PointRecord& b = project.PointTable.Load(line.end);
    const ScreenPoint sa = WorldToScreen(request.view, a.y, a.x);
    const ScreenPoint sb = WorldToScreen(request.view, b.y, b.x);
    request.canvas.Line({sa.x, sa.y}, {sb.x, sb.y});
  }
}

void DrawElementShape(DrawRequest& request, const LayerRecord& layer, const ElementRecord& e) {
  const ProjectParameters& p = request.model.project.Parameters;
  Canvas& canvas = request.canvas;
  const ScreenPoint c = WorldToScreen(request.view, e.y, e.x);
  // A straight line is drawn when at least one of its ends falls on the canvas.
  if (e.kind == E::kLine && p.Flag(P::kDrawStraightLines)) {
    const ScreenPoint end = WorldToScreen(request.view, e.shape.Get(E::kY2), e.shape.Get(E::kX2));
    if (Inside(canvas, c) || Inside(canvas, end)) canvas.Line({c.x, c.y}, {end.x, end.y});
    return;
  }
  // Circles and arcs are drawn only when their centre is on the canvas.
  if (!Inside(canvas, c)) return;
  const bool circle = e.kind == E::kCircle && p.Flag(P::kDrawCircles);
  const bool arc = e.kind == E::kArc && p.Flag(P::kDrawArcs);
  if (!circle && !arc) return;
  const double radius = circle ? e.shape.Get(E::kCircleRadius) : e.shape.Get(E::kArcRadius);
  // The radius in pixels is |radius| × Scale, capped at 1e6 so the int conversion stays in range;
  // a radius of 2.4 at scale 0.5 gives 1.2, which rounds to 1.
  const int r = static_cast<int>(RoundToInt(std::min(std::abs(radius) * request.view.Scale, 1e6)));
  // A radius that rounds to 0 pixels draws a single pixel in the layer's colour.
  if (r <= 0) {
    canvas.Pixel({c.x, c.y}, layer.colour);
  } else if (circle) {
    canvas.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
  } else {
    // The angle is in radians; sin is subtracted because screen y grows downward.
    const auto rayEnd = [&](double angle) {
      return PixelPoint{c.x + static_cast<int>(RoundToInt(r * std::cos(angle))),
                        c.y - static_cast<int>(RoundToInt(r * std::sin(angle)))};
    };
    // Arc receives the bounding square and the points on the rays of the start and end angles.
    canvas.Arc(c.x - r, c.y - r, c.x + r, c.y + r, rayEnd(e.shape.Get(E::kArcStart)),
               rayEnd(e.shape.Get(E::kArcEnd)));
  }
}

// Only straight lines, circles and arcs are drawn; other element kinds are skipped before any
// layer lookup.
void DrawElementShapes(DrawRequest& request) {
  const Project& project = request.model.project;
  LayerPen pen(request.canvas, project, false);
  PeriodicRefresh refresh(request);
  for (const ElementRecord& e : project.ElementTable.Records()) {
    if (CheckCancel(request)) return;
    refresh.Tick();
    if (e.kind != E::kLine && e.kind != E::kCircle && e.kind != E::kArc) continue;
    if (const LayerRecord* layer = pen.Select(e.layer)) DrawElementShape(request, *layer, e);
  }
}

}  // namespace

// The pen and clear brush are set before drawing; a project that is not open leaves the canvas
// plain black.
void DrawOverview(DrawRequest& request, const OverviewObjects& objects, const ShownExtents& shown) {
  Canvas& canvas = request.canvas;
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), kBlack);
  canvas.SetPen(kWhite, 1, PenStyle::Solid, MixMode::Copy);
  canvas.SetBrush(kBlack, BrushStyle::Clear);
  if (request.model.project.ProjectOpen) {
    DrawSwallowingArithmetic([&] {
      if (objects.points) DrawPointPixels(request);
      if (objects.survey) DrawSurveyPixels(request);
      if (objects.lines) DrawLineStrokes(request);
      if (objects.elements) DrawElementShapes(request);
    });
    DrawSwallowingArithmetic([&] { DrawOverviewRectangle(canvas, request.view, shown); });
  }
  canvas.SetPen(kWhite, 1, PenStyle::Solid, MixMode::Copy);
  // Shows the finished picture in the window.
  Refresh(request);
}

// In XOR mode, drawing the same rectangle a second time restores the pixels, so it can be moved by
// drawing it at the old place and then at the new one.
void DrawOverviewRectangle(Canvas& canvas, const ViewRecord& overview, const ShownExtents& shown) {
  const PixelRectangle r = OverviewRectangle(overview, shown);
  canvas.SetPen(kWhite, 1, PenStyle::Solid, MixMode::Xor);
  canvas.SetBrush(kBlack, BrushStyle::Clear);
  // Corners run clockwise from the top left; Polygon closes back to the first, and the clear brush
  // leaves the inside untouched.
  const PixelPoint corners[] = {{r.topLeft.x, r.topLeft.y},
                                {r.bottomRight.x, r.topLeft.y},
                                {r.bottomRight.x, r.bottomRight.y},
                                {r.topLeft.x, r.bottomRight.y}};
  canvas.Polygon(corners);
  canvas.SetPen(kWhite, 1, PenStyle::Solid, MixMode::Copy);
}

}  // namespace varn
