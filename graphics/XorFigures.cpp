#include "commands/FenceLines.h"

#include <vector>

#include "canvas/Canvas.h"
#include "model/Fence.h"
#include "model/ViewRecord.h"

namespace varn {

void DrawFenceLines(Canvas& canvas, const ViewRecord& view, const Fence& fence, bool closed,
                    double dY, double dX) {
  std::vector<PixelPoint> pixels;
  for (const WorldPoint& v : fence.Vertices()) {
    const ScreenPoint s = WorldToScreen(view, v.y + dY, v.x + dX);
    pixels.push_back({s.x, s.y});
  }
  if (closed && !pixels.empty()) pixels.push_back(pixels.front());
  if (pixels.size() > 1) canvas.Polyline(pixels);
}

}  // namespace varn
