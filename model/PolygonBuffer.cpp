/*
 * Turns a region's vertex slots into plan positions, closes them into a testable outline, and runs
 * an even-odd crossing test against it.
 */
#include "model/PolygonBuffer.h"

#include "model/Project.h"

namespace varn {

std::vector<WorldPoint> RegionOutline(const Project& project, const RegionRecord& region) {
  std::vector<WorldPoint> outline;
  // Room for the copy that closes the outline in a buffer.
  outline.reserve(region.vertices.size() + 1);
  for (const std::int32_t index : region.vertices) {
    const PointRecord& point = project.PointTable.Slot(index);
    outline.push_back({point.y, point.x});
  }
  return outline;
}

bool PolygonBuffer::Fill(const Project& project, const RegionRecord& region) {
  vertices_.clear();
  const std::size_t n = region.vertices.size();
  // The closing copy needs a place, so 15999 vertices fit and 16000 are refused.
  if (n == 0 || n + 1 > kCapacity) return false;
  vertices_ = RegionOutline(project, region);
  vertices_.push_back(vertices_.front());
  return true;
}

bool PointInPolygon(const PolygonBuffer& buffer, double x, double y) {
  const std::span<const WorldPoint> v = buffer.Vertices();
  bool inside = false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const WorldPoint& a = v[i];
    const WorldPoint& b = v[(i + 1) % v.size()];
    const bool spans = (a.y <= y && y < b.y) || (b.y <= y && y < a.y);
    if (!spans) continue;
    // Only edges that span the point's coordinate reach here, so b.y differs from a.y and the
    // division is never by zero.
    const double crossing = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    if (crossing > x) inside = !inside;
  }
  return inside;
}

}  // namespace varn
