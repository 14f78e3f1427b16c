#pragma once
// Lines are cut to the view's clip window in world coordinates before they
// are turned into pixels, so a line far outside the window never reaches
// the 32-bit pixel range and a long line costs no more than a short one.

#include "model/ViewRecord.h"
#include "model/WorldPoint.h"

namespace varn {

// Cohen-Sutherland clipping of the segment from `p1` to `p2` against the clip
// window of `view` (ClipYMin..ClipYMax east, ClipXMin..ClipXMax north). The
// ends are moved onto the window's edges in place; false when nothing of the
// segment lies in the window.
bool ClipSegment(const ViewRecord& view, WorldPoint& p1, WorldPoint& p2);

}  // namespace varn
