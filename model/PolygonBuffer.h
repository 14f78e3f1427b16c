#pragma once
// The outline a closed region is tested against: its vertices' plan positions
// in order, closed by a copy of the first. Searches fill it region by region;
// a caller that needs the outline of the region found (to cancel the
// triangles inside it, for instance) keeps the buffer it passed.

#include <cstddef>
#include <span>
#include <vector>

#include "model/WorldPoint.h"

namespace varn {

class Project;
struct RegionRecord;

// The plan positions of the region's vertex points, in order, not closed.
std::vector<WorldPoint> RegionOutline(const Project& project, const RegionRecord& region);

class PolygonBuffer {
 public:
  // Pairs the buffer holds, the closing copy included.
  static constexpr std::size_t kCapacity = 16000;

  // Copies the region's outline and closes it. A region without vertices, or
  // with more than fit beside the closing copy, leaves the buffer empty and
  // gives false: it cannot be tested.
  bool Fill(const Project& project, const RegionRecord& region);

  std::span<const WorldPoint> Vertices() const { return vertices_; }
  int Count() const { return static_cast<int>(vertices_.size()); }

 private:
  std::vector<WorldPoint> vertices_;
};

// Even-odd test of a plan point (x northing, y easting) against the buffer,
// with a ray running north. Edges count half-open in easting, so a vertex
// level with the point counts once for the two edges meeting there; a point
// exactly on an edge may fall either way.
bool PointInPolygon(const PolygonBuffer& buffer, double x, double y);

}  // namespace varn
