#pragma once
// Closed regions: parcels with their block and parcel numbers, buildings
// hatched with their own spacing and angle, slopes with their marks, and
// hatched areas.

#include "graphics/DrawRequest.h"
#include "model/Project.h"

namespace varn {

// The regions of `entities` whose layers are on and whose kinds are shown,
// each as a closed outline in its layer's colour, mixed with what lies below
// (not-XOR on a white background, merge otherwise). Esc or the right button
// ends the loop.
void DrawRegions(DrawRequest& request, const Project& entities);

}  // namespace varn
