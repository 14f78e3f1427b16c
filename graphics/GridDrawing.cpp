/*
 * Draws the dotted coordinate grid. VisibleRange picks the multiples of the spacing that fall
 * inside the clip window, DrawGridLine clips each full-length line and hands back its first
 * visible screen point, and the coordinate label is written there. Column labels run vertically
 * along the bottom edge, and row labels sit horizontally at the left edge. The pen is set back to
 * solid at the end.
 */
#include "graphics/GridDrawing.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "graphics/ClipSegment.h"
#include "graphics/DrawSettings.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr double kClosestPixels = 20;
constexpr double kRightAngle = 90;
// More lines than this in one direction can only come from damaged limits.
constexpr double kMostLines = 100000;

struct GridLine {
  WorldPoint from;
  WorldPoint to;
};

// Multiples k of the spacing from `origin` up to `last` that lie within
// [low, high]; returned as the first and one past the last k.
struct KRange {
  double first;
  double end;
};
KRange VisibleRange(double origin, double last, double spacing, double low, double high) {
  // Example: origin 1000, spacing 100, low 1250, high 1620 and last 2000 give first ceil(2.5) = 3
  // and end floor(6.2) + 1 = 7, so k runs 3 to 6 and the lines are at 1300 to 1600.
  const double first = std::max(0.0, std::ceil((low - origin) / spacing));
  const double end = std::floor((std::min(last, high) - origin) / spacing) + 1;
  // Empty when the count is huge or NaN, or when first is so large that adding 1 no longer changes
  // it, which would stall the k += 1 loops.
  if (!(end - first <= kMostLines) || first + 1 == first) return {0, 0};
  return {first, end};
}

bool DrawGridLine(DrawRequest& request, GridLine line, ScreenPoint& at) {
  WorldPoint from = line.from;
  WorldPoint to = line.to;
  // ClipSegment shortens the copies to the clip window; false means the line misses it.
  if (!ClipSegment(request.view, from, to)) return false;
  const ScreenPoint a = WorldToScreen(request.view, from.y, from.x);
  const ScreenPoint b = WorldToScreen(request.view, to.y, to.x);
  request.canvas.Line({a.x, a.y}, {b.x, b.y});
  at = a;
  return true;
}

}  // namespace

void DrawGrid(DrawRequest& request) {
  const ProjectParameters& p = Settings(request);
  const ViewRecord& v = request.view;
  const double spacing = p.raw.Get(P::kDrawingScale) / 10.0;
  // The negated test also skips a NaN or non-positive spacing or scale.
  if (!(spacing * v.Scale >= kClosestPixels)) return;
  Canvas& canvas = request.canvas;
  canvas.SetPen(p.raw.Get(P::kGridLineColour), 1, PenStyle::Dot);
  canvas.SetFont({p.Text(P::kGridFontName), p.raw.Get(P::kGridFontSize), p.Flag(P::kGridBold),
                  p.Flag(P::kGridItalic)},
                 p.raw.Get(P::kGridLabelColour));
  const KRange columns = VisibleRange(v.FullYMin, v.FullYMax, spacing, v.ClipYMin, v.ClipYMax);
  for (double k = columns.first; k < columns.end; k += 1) {
    const double y = v.FullYMin + k * spacing;
    ScreenPoint at;
    if (!DrawGridLine(request, {{y, v.FullXMin}, {y, v.FullXMax}}, at)) continue;
    // The label sits one pixel right of the line at the window's bottom edge, turned 90 degrees.
    canvas.Text({at.x + 1, v.ClientHeight}, FormatFixed(y, 0), kRightAngle);
  }
  const KRange rows = VisibleRange(v.FullXMin, v.FullXMax, spacing, v.ClipXMin, v.ClipXMax);
  for (double k = rows.first; k < rows.end; k += 1) {
    const double x = v.FullXMin + k * spacing;
    ScreenPoint at;
    if (!DrawGridLine(request, {{v.FullYMin, x}, {v.FullYMax, x}}, at)) continue;
    canvas.Text({1, at.y + 1}, FormatFixed(x, 0));
  }
  // Puts the pen back to solid so later drawing does not take the dot style.
  canvas.SetPen(p.raw.Get(P::kGridLineColour), 1);
}

}  // namespace varn
