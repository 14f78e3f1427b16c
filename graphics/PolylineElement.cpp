/*
 * Builds a polyline from the element table at `header`: the header's x gives the vertex count, and
 * the vertices follow two per record, the first from y and x, the second from the shape's kY2 and
 * kX2 slots.
 */
#include "graphics/PolylineElement.h"

#include <cmath>

namespace varn {

std::optional<PolylineElement> ReadPolyline(const Project& project, int header) {
  using E = ElementRecord;
  const auto& table = project.ElementTable;
  const ElementRecord& head = table.Load(header);
  const double count = head.x;
  const int available = 2 * (table.Count() - header);
  if (!(count >= 0 && count <= available) || count != std::floor(count)) return std::nullopt;
  PolylineElement polyline;
  const int n = static_cast<int>(count);
  // One header record plus the vertex records, rounded up: 5 vertices use 1 + 3 = 4 records.
  polyline.recordCount = 1 + (n + 1) / 2;
  polyline.points.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const ElementRecord& v = table.Load(header + 1 + k / 2);
    polyline.points.push_back(k % 2 == 0 ? WorldPoint{v.y, v.x}
                                         : WorldPoint{v.shape.Get(E::kY2), v.shape.Get(E::kX2)});
  }
  return polyline;
}

}  // namespace varn
