#pragma once
// Closed regions are picked by pointing inside them, not at their outline.
// Both searches walk the region table from a start index and stop at the
// first region that contains the point; the outline of the region found is
// left in the caller's buffer and the region in the project's CurrentRegion.

#include <cstdint>
#include <optional>

namespace varn {

class Project;
class PolygonBuffer;
struct ProjectParameters;

// Whether regions of `kind` are shown: parcels, buildings, slopes and
// hatched areas each have their display switch; other kinds never show.
bool RegionKindShown(const ProjectParameters& parameters, std::int16_t kind);

struct RegionHit {
  int row = 0;  // 1-based index in the region table
  double area = 0;
  double perimeter = 0;  // left 0 by FindRegionForPick
};

// The first region from `start` on whose layer is on, whose kind is shown
// and which contains the plan point (x northing, y easting). Regions that do
// not fit the buffer, or have no vertex, are passed over.
std::optional<RegionHit> FindRegionAt(Project& project, PolygonBuffer& buffer, int start, double x,
                                      double y);

// The same search in passes, so that what lies on top in the drawing is
// found first: buildings, then numbered parcels, then all parcels, then
// slopes and hatched areas together in table order. A pass runs only while
// the display switch of its kinds is on.
std::optional<RegionHit> FindRegionForPick(Project& project, PolygonBuffer& buffer, int start,
                                           double x, double y);

}  // namespace varn
