#include "graphics/SegmentDrawing.h"

#include "graphics/ClipSegment.h"
#include "graphics/DrawSettings.h"
#include "symbols/PatternedSegment.h"

namespace varn {

void DrawLayerSegment(DrawRequest& request, const LayerRecord& layer, PixelPoint from,
                      PixelPoint to) {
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

}  // namespace varn
