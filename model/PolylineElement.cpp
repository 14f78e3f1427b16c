#include "model/PolylineElement.h"

#include <cmath>

namespace varn {
namespace {

// A whole number stored as a double; a damaged value (not finite, far out of
// range) becomes 0, which draws the polyline straight.
int WholeNumber(double value) {
  constexpr double kLargest = 1e6;
  if (!(std::abs(value) <= kLargest)) return 0;
  return static_cast<int>(value);
}

}  // namespace

std::optional<PolylineElement> ReadPolyline(const Project& project, int header) {
  using E = ElementRecord;
  const auto& table = project.ElementTable;
  const ElementRecord& head = table.Load(header);
  const double count = head.x;
  const int available = 2 * (table.Count() - header);
  if (!(count >= 0 && count <= available) || count != std::floor(count)) return std::nullopt;
  PolylineElement polyline;
  polyline.curveType = WholeNumber(head.shape.Get(E::kCurveType));
  polyline.degree = WholeNumber(head.y);
  const int n = static_cast<int>(count);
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
