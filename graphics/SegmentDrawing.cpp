/*
 * Turns world segments into pixel segments and draws them. DrawClippedSegment and
 * DrawClippedRectangle cut world points to the view's clip window and convert them with
 * WorldToScreen. DrawLayerSegment gives one segment its layer's line type. DrawClippedPath draws
 * plain lines in the pen the canvas already holds.
 */
#include "graphics/SegmentDrawing.h"

#include "graphics/ClipSegment.h"
#include "graphics/DrawSettings.h"
#include "symbols/PatternedSegment.h"

namespace varn {

void DrawLayerSegment(DrawRequest& request, const LayerRecord& layer, PixelPoint from,
                      PixelPoint to) {
  // Line type 0 stands for a plain line, so a layer without one, or the line-symbols switch being
  // off, gives a plain segment.
  const bool patterned = layer.lineType != 0 && Shown(request, ProjectParameters::kDrawLineSymbols);
  DrawPatternedSegment(request.canvas, request.resources.lineTypes, patterned ? layer.lineType : 0,
                       layer.colour, from, to);
}

bool DrawClippedSegment(DrawRequest& request, const LayerRecord& layer, WorldPoint from,
                        WorldPoint to) {
  if (!ClipSegment(request.view, from, to)) return false;
  const ScreenPoint a = WorldToScreen(request.view, from.y, from.x);
  const ScreenPoint b = WorldToScreen(request.view, to.y, to.x);
  DrawLayerSegment(request, layer, {a.x, a.y}, {b.x, b.y});
  return true;
}

void DrawClippedPath(DrawRequest& request, std::span<const WorldPoint> path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Each segment is cut on its own copies of the points, so a vertex shared with the next
    // segment enters that segment uncut.
    WorldPoint from = path[i - 1];
    WorldPoint to = path[i];
    if (!ClipSegment(request.view, from, to)) continue;
    const ScreenPoint a = WorldToScreen(request.view, from.y, from.x);
    const ScreenPoint b = WorldToScreen(request.view, to.y, to.x);
    request.canvas.Line({a.x, a.y}, {b.x, b.y});
  }
}

void DrawClippedRectangle(DrawRequest& request, double xMin, double yMin, double xMax,
                          double yMax) {
  // The fifth corner repeats the first so the outline closes, and each side is cut separately.
  const WorldPoint corners[] = {
      {yMin, xMin}, {yMax, xMin}, {yMax, xMax}, {yMin, xMax}, {yMin, xMin}};
  DrawClippedPath(request, corners);
}

}  // namespace varn
