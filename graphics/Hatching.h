#pragma once
// Parallel hatch lines across a closed outline, as buildings, slopes and
// hatched areas are filled on a plan. Plain geometry, in world units.

#include <span>
#include <vector>

#include "model/WorldPoint.h"

namespace varn {

struct HatchLine {
  WorldPoint from;
  WorldPoint to;
};

// The part of the plan where hatch lines are wanted (usually the clip
// window), so that a large region seen close up costs only what shows.
struct HatchWindow {
  WorldPoint low;   // smallest easting and northing
  WorldPoint high;  // largest
};

// Lines `spacing` apart running at `angle` radians from east toward north,
// cut to the inside of `outline` by the even-odd rule; the outline closes
// itself. At most `maxLines` positions are tried, so a tiny spacing cannot stall
// the drawing; none for a spacing that is not positive.
std::vector<HatchLine> HatchLines(std::span<const WorldPoint> outline, double spacing, double angle,
                                  const HatchWindow& window, int maxLines);

}  // namespace varn
