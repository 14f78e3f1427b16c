/*
 * Draws from the line table in two passes. DrawLines strokes each line whose layer is on and whose
 * two end points resolve. DrawLineEndMarks adds background-filled circles at both ends of lines on
 * plotting layers that meet the clip window. Both passes find the ends through PointAt and set the
 * pen through LayerPen, and the brush set for the marks is cleared at the end.
 */
#include "graphics/LineDrawing.h"

#include <algorithm>
#include <optional>

#include "base/Numbers.h"
#include "graphics/ClipSegment.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "graphics/PointAt.h"
#include "graphics/SegmentDrawing.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr double kSmallestMarkRadius = 2;
// A circle larger than this covers any window many times over.
constexpr double kLargestMarkRadius = 1e6;

struct WorldSegment {
  WorldPoint from;
  WorldPoint to;
};

// None when either end number has no point, so the line is skipped.
std::optional<WorldSegment> LineEnds(const Project& entities, const LineRecord& line) {
  const PointRecord* start = PointAt(entities, line.start);
  const PointRecord* end = PointAt(entities, line.end);
  if (start == nullptr || end == nullptr) return std::nullopt;
  return WorldSegment{{start->y, start->x}, {end->y, end->x}};
}

void EndMark(Canvas& canvas, const ViewRecord& view, WorldPoint at, int radius) {
  const ScreenPoint c = WorldToScreen(view, at.y, at.x);
  canvas.Ellipse(c.x - radius, c.y - radius, c.x + radius, c.y + radius);
}

}  // namespace

void DrawLines(DrawRequest& request, const Project& entities) {
  LayerPen pen(request.canvas, entities, Shown(request, P::kShowLineThickness));
  PeriodicRefresh refresh(request);
  for (const LineRecord& line : entities.LineTable.Records()) {
    // The pen is selected before the ends are looked up, so a line with a missing point may still
    // change the pen.
    const LayerRecord* layer = pen.Select(line.layer);
    if (layer == nullptr) continue;
    const std::optional<WorldSegment> ends = LineEnds(entities, line);
    if (!ends) continue;
    DrawClippedSegment(request, *layer, ends->from, ends->to);
    // Ticks only for lines that reach drawing, not for skipped ones.
    refresh.Tick();
  }
}

void DrawLineEndMarks(DrawRequest& request, const Project& entities) {
  // Example: a radius of 0.5 m at 6 pixels per metre is 3 pixels; under 2 pixels, or NaN, nothing
  // is drawn.
  const double radius = Settings(request).raw.Get(P::kBlastroRadius) * request.view.Scale;
  if (!(radius >= kSmallestMarkRadius)) return;
  const int pixels = static_cast<int>(RoundToInt(std::min(radius, kLargestMarkRadius)));
  LayerPen pen(request.canvas, entities, Shown(request, P::kShowLineThickness));
  request.canvas.SetBrush(Settings(request).raw.Get(P::kBackgroundColour), BrushStyle::Solid);
  for (const LineRecord& line : entities.LineTable.Records()) {
    const LayerRecord* layer = LayerIfOn(entities, line.layer);
    if (layer == nullptr || layer->plotFlag == 0) continue;
    const std::optional<WorldSegment> ends = LineEnds(entities, line);
    if (!ends) continue;
    WorldPoint a = ends->from;
    WorldPoint b = ends->to;
    // Clipping works on copies and only tests visibility; the marks go at the original ends, even
    // one outside the window.
    if (!ClipSegment(request.view, a, b)) continue;
    // The pen is set only for lines that get marks.
    pen.Select(line.layer);
    EndMark(request.canvas, request.view, ends->from, pixels);
    EndMark(request.canvas, request.view, ends->to, pixels);
  }
  // The brush goes back to clear so later ellipses are not filled.
  request.canvas.SetBrush(Settings(request).raw.Get(P::kBackgroundColour), BrushStyle::Clear);
}

}  // namespace varn
