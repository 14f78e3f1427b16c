#pragma once
// The points that TIN editing added are drawn with the TIN, not with the
// project's points: they are not in the project file until it is saved, and
// the surveyor should see at once which points are new.

#include "graphics/DrawRequest.h"

namespace varn {

// The added points strictly inside the clip window that have an elevation:
// a pure green pixel, the number (switch N) and the elevation label (switch
// Z). With N on and points bound to layers, only points on layers that are
// on, numbered in the layer's colour.
void DrawAddedPoints(DrawRequest& request);

}  // namespace varn
