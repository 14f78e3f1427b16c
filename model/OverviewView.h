#pragma once
// The overview's arithmetic: its own view of the whole project, the
// rectangle it marks for what the active window shows, and the views its
// zoom and pan tools give the active window. The overview's pixels go to
// the world through the overview's view and come back to the active window
// through the active window's client size.

#include <optional>

#include "model/ViewRecord.h"

namespace varn {

// The project limits of `limits` fitted into a picture of width x height
// pixels, anchored at their lower-left corner. The "full" fields of the
// result keep the limits.
ViewRecord OverviewFit(const ProjectLimits& limits, int width, int height);

// The extents a graphics window showed, as the overview remembers them.
struct ShownExtents {
  double yMin = 0, xMin = 0, yMax = 0, xMax = 0;
  bool operator==(const ShownExtents&) const = default;
};
ShownExtents ExtentsOf(const ViewRecord& view);

// The pixels of the overview's rectangle for `shown`: left < right, top < bottom.
struct PixelRectangle {
  ScreenPoint topLeft;
  ScreenPoint bottomRight;
  bool operator==(const PixelRectangle&) const = default;
};
PixelRectangle OverviewRectangle(const ViewRecord& overview, const ShownExtents& shown);

// "Büyüt": the rectangle between two overview pixels becomes what `active`
// shows, fitted at its lower-left corner into the active window's client
// area; nullopt when the corners coincide or the rectangle is thinner than
// the smallest zoom rectangle on both axes.
std::optional<ViewRecord> OverviewZoom(const ViewRecord& overview, const ViewRecord& active,
                                       ScreenPoint a, ScreenPoint b, double textDisplayFactor);

// "Kaydır": the world point under the overview pixel becomes the lower-left
// corner of `active`, at its scale.
ViewRecord OverviewPan(const ViewRecord& overview, const ViewRecord& active, ScreenPoint at);

// The pan tool's rectangle: the size of `shown`, its lower-left corner at `at`.
PixelRectangle PanRectangle(const ViewRecord& overview, const ShownExtents& shown, ScreenPoint at);

}  // namespace varn
