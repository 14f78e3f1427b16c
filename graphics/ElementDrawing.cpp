/*
 * Walks the element table once, in index order, and draws each element whose kind is switched on
 * and whose layer is on. Lines and clothoids become clipped segments, circles and arcs become
 * canvas ellipses and arcs with a centre pixel, and a polyline is drawn from its header together
 * with the records after it. The switches come from the project parameters, and lines and
 * polylines are turned off when an OpenGL pass is present. The layer pen is selected before the
 * kind is tested, and the loop checks for cancelling and ticks the periodic refresh on every
 * element.
 */
#include "graphics/ElementDrawing.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/Numbers.h"
#include "model/ClothoidPath.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "graphics/PointDrawing.h"
#include "graphics/PolylineCurve.h"
#include "graphics/SegmentDrawing.h"
#include "model/PolylineElement.h"

namespace varn {
namespace {

using P = ProjectParameters;
using E = ElementRecord;

// A circle larger than this many pixels covers any window many times over.
constexpr double kLargestRadius = 1e6;

// One flag per element kind, read once per redraw from the project parameters.
struct ElementSwitches {
  bool lines;
  bool circles;
  bool arcs;
  bool polylines;
  bool clothoids;
};

ElementSwitches SwitchesOf(const ProjectParameters& p) {
  return {p.Flag(P::kDrawStraightLines), p.Flag(P::kDrawCircles), p.Flag(P::kDrawArcs),
          p.Flag(P::kDrawPolylines), p.Flag(P::kDrawClothoids)};
}

// Radius in whole pixels; 0 for nothing to draw.
int PixelRadius(const ViewRecord& view, double radius) {
  const double pixels = std::abs(radius) * view.Scale;
  // The negated comparison also returns 0 for a NaN radius or scale; e.g. radius 0.2 at scale 2 is
  // 0.4 pixels, so nothing is drawn.
  if (!(pixels >= 0.5)) return 0;
  // Capped at kLargestRadius before the conversion to int, so a huge radius cannot overflow it.
  return static_cast<int>(RoundToInt(std::min(pixels, kLargestRadius)));
}

// Whether the square around the centre meets the clip window.
bool CircleMeetsClipWindow(const ViewRecord& view, double x, double y, double radius) {
  // Tests the bounding square rather than the centre, so an arc whose centre lies off-window is
  // still drawn when its square reaches into the window.
  const double r = std::abs(radius);
  return x + r > view.ClipXMin && x - r < view.ClipXMax && y + r > view.ClipYMin &&
         y - r < view.ClipYMax;
}

void DrawCircle(DrawRequest& request, const LayerRecord& layer, const ElementRecord& e) {
  // Unlike arcs, a circle is drawn only when its centre lies inside the clip window; a large
  // circle around an off-window centre is skipped.
  if (!InClipWindow(request.view, e.x, e.y)) return;
  const int r = PixelRadius(request.view, e.shape.Get(E::kCircleRadius));
  if (r == 0) return;
  const ScreenPoint c = WorldToScreen(request.view, e.y, e.x);
  request.canvas.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
  // Marks the centre with a single pixel in the layer colour.
  request.canvas.Pixel({c.x, c.y}, layer.colour);
}

// Arc angles run counter-clockwise from east, as on the plan.
void DrawArc(DrawRequest& request, const LayerRecord& layer, const ElementRecord& e) {
  const double radius = e.shape.Get(E::kArcRadius);
  if (!CircleMeetsClipWindow(request.view, e.x, e.y, radius)) return;
  const int r = PixelRadius(request.view, radius);
  if (r == 0) return;
  const ScreenPoint c = WorldToScreen(request.view, e.y, e.x);
  const double start = e.shape.Get(E::kArcStart);
  const double end = e.shape.Get(E::kArcEnd);
  // Turns an angle into the point on the circle of radius r; screen y grows downward, so the sine
  // is subtracted. E.g. angle pi/2 with r 10 gives (c.x, c.y - 10), straight up.
  const auto rayEnd = [&](double angle) {
    return PixelPoint{c.x + static_cast<int>(RoundToInt(r * std::cos(angle))),
                      c.y - static_cast<int>(RoundToInt(r * std::sin(angle)))};
  };
  request.canvas.Arc(c.x - r, c.y - r, c.x + r, c.y + r, rayEnd(start), rayEnd(end));
  request.canvas.Pixel({c.x, c.y}, layer.colour);
}

// Joins consecutive points with clipped segments; a path of fewer than two points draws nothing.
void DrawPath(DrawRequest& request, const LayerRecord& layer, std::span<const WorldPoint> path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    DrawClippedSegment(request, layer, path[i - 1], path[i]);
  }
}

void DrawClothoid(DrawRequest& request, const LayerRecord& layer, const ElementRecord& e) {
  // The clothoid is turned into a point path by ClothoidPath and drawn as straight pieces in the
  // layer's pen.
  DrawPath(request, layer, ClothoidPath(ClothoidOf(e)));
}

bool AnyInClipWindow(const ViewRecord& view, std::span<const WorldPoint> points) {
  return std::ranges::any_of(points,
                             [&](const WorldPoint& p) { return InClipWindow(view, p.x, p.y); });
}

// The polyline whose header is element `header` (1-based), through its
// points or along its curve; the number of elements it spans, header
// included.
int DrawPolyline(DrawRequest& request, const LayerRecord* layer, const Project& entities,
                 int header) {
  const std::optional<PolylineElement> polyline = ReadPolyline(entities, header);
  // An unreadable header advances the walk by one record, so drawing goes on with the next
  // element.
  if (!polyline) return 1;
  // A layer that is off, or a polyline with no vertex in the clip window, is skipped whole while
  // still consuming all its records.
  if (layer == nullptr || !AnyInClipWindow(request.view, polyline->points)) {
    return polyline->recordCount;
  }
  if (IsCurved(*polyline)) {
    // Plain lines in the layer's pen: a line type's pattern would break up
    // on pieces a few pixels long.
    DrawClippedPath(request, PolylineCurve(*polyline));
  } else {
    DrawPath(request, *layer, polyline->points);
  }
  return polyline->recordCount;
}

}  // namespace

bool AnyElementKindShown(const ProjectParameters& p) {
  const ElementSwitches s = SwitchesOf(p);
  return s.lines || s.circles || s.arcs || s.polylines || s.clothoids;
}

void DrawElements(DrawRequest& request, const Project& entities) {
  // A copy, because the OpenGL case below changes it for this redraw only.
  ElementSwitches s = SwitchesOf(Settings(request));
  // The OpenGL pass has drawn these already.
  if (request.openGl != nullptr) s.lines = s.polylines = false;
  LayerPen pen(request.canvas, entities, Shown(request, P::kShowLineThickness));
  PeriodicRefresh refresh(request);
  const int count = entities.ElementTable.Count();
  // i is advanced inside the body: by a polyline's record count for a header, by one otherwise.
  for (int i = 1; i <= count;) {
    if (CheckCancel(request)) return;
    const ElementRecord& e = entities.ElementTable.Load(i);
    // Kinds of 0 or below get no layer and no pen change, and are stepped over.
    const LayerRecord* layer = e.kind > 0 ? pen.Select(e.layer) : nullptr;
    refresh.Tick();
    if (e.kind == E::kPolylineHeader) {
      // With polylines off, only the header is stepped over; the records after it are then read as
      // elements of their own.
      i += s.polylines ? DrawPolyline(request, layer, entities, i) : 1;
      continue;
    }
    ++i;
    if (layer == nullptr) continue;
    if (e.kind == E::kLine && s.lines) {
      DrawClippedSegment(request, *layer, {e.y, e.x}, {e.shape.Get(E::kY2), e.shape.Get(E::kX2)});
    } else if (e.kind == E::kCircle && s.circles) {
      DrawCircle(request, *layer, e);
    } else if (e.kind == E::kArc && s.arcs) {
      DrawArc(request, *layer, e);
    } else if (e.kind == E::kClothoid && s.clothoids) {
      DrawClothoid(request, *layer, e);
    }
  }
}

}  // namespace varn
