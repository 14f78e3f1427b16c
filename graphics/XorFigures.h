#pragma once
// The figures drawn over the plan in XOR, so that drawing them a second time
// takes them away: the fence, and the rubber bands that follow the cursor
// while a command or a view operation waits for its next point.

#include <span>

#include "model/WorldPoint.h"
#include "port/InteractionPort.h"

namespace varn {

class Canvas;
struct ProjectParameters;
struct ViewRecord;

// The fence pen ("CitRengi", width 2) or the selection pen ("SecimRengi",
// "Seçim Kalınlığı :" kept to 1..10), in XOR on a black background and in
// not-XOR on any other, where XOR would vanish.
void SetXorPen(Canvas& canvas, const ProjectParameters& parameters, BandPen pen);

// The polyline through these world positions with the canvas's current pen;
// `closed` adds the edge back to the first one.
void DrawWorldPolyline(Canvas& canvas, const ViewRecord& view, std::span<const WorldPoint> points,
                       bool closed);

}  // namespace varn
