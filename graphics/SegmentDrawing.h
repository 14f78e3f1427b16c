#pragma once
// A straight piece of a line, element or polyline in its layer's look: with
// the layer's line type when it has one and line types are shown, plain
// otherwise.

#include <span>

#include "canvas/PixelPoint.h"
#include "graphics/DrawRequest.h"
#include "model/LayerRecord.h"
#include "model/WorldPoint.h"

namespace varn {

// The segment between two pixels in the canvas's current pen.
void DrawLayerSegment(DrawRequest& request, const LayerRecord& layer, PixelPoint from,
                      PixelPoint to);

// The world segment cut to the clip window, then drawn as above; false when
// nothing of it was in the window.
bool DrawClippedSegment(DrawRequest& request, const LayerRecord& layer, WorldPoint from,
                        WorldPoint to);

// Plain lines in the canvas's current pen between consecutive points of
// `path`, each cut to the clip window.
void DrawClippedPath(DrawRequest& request, std::span<const WorldPoint> path);

// The outline of a world rectangle (X northing, Y easting), as above.
void DrawClippedRectangle(DrawRequest& request, double xMin, double yMin, double xMax, double yMax);

}  // namespace varn
