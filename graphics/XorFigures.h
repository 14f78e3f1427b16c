#pragma once
// The fence as the windows show it. The redraw paints it with the fence
// colour in XOR at width 2, so drawing it a second time takes it away again.

namespace varn {

class Canvas;
class Fence;
struct ViewRecord;

// Draws the fence's polyline, shifted by (dY, dX) world units, with the
// canvas's current pen; `closed` adds the edge back to the first vertex.
void DrawFenceLines(Canvas& canvas, const ViewRecord& view, const Fence& fence, bool closed,
                    double dY, double dX);

}  // namespace varn
