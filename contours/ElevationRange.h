#pragma once

namespace varn {

struct ContourSettings;
class TinStore;

// After elevations were edited the TIN's elevation range and colour band width
// are taken again, from the whole-metre bounds of all triangles, before the
// next contour run; nothing happens while the range is current.
void RefreshElevationRange(ContourSettings& settings, TinStore& tin);

}  // namespace varn
