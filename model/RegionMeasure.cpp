#include "model/RegionMeasure.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "model/PolygonBuffer.h"
#include "model/Project.h"

namespace varn {
namespace {

std::vector<WorldPoint> Outline(const Project& project, int i) {
  const std::optional<RegionRecord>& region = project.RegionTable.Load(i);
  if (!region) throw std::out_of_range("empty region slot");
  return RegionOutline(project, *region);
}

// The sum of `term` over the closed outline, each vertex taken with the one
// before and the one after it.
template <class Term>
double SumAround(const std::vector<WorldPoint>& v, Term term) {
  const std::size_t n = v.size();
  double sum = 0;
  for (std::size_t k = 0; k < n; ++k) sum += term(v[(k + n - 1) % n], v[k], v[(k + 1) % n]);
  return sum;
}

}  // namespace

// The shoelace sum, each vertex weighted by the easting difference of its two
// neighbours, so the direction the outline runs in only changes the sign.
double RegionArea(const Project& project, int i) {
  const auto term = [](const WorldPoint& previous, const WorldPoint& v, const WorldPoint& next) {
    return v.x * (next.y - previous.y);
  };
  return std::abs(SumAround(Outline(project, i), term)) / 2;
}

double RegionPerimeter(const Project& project, int i) {
  const auto term = [](const WorldPoint&, const WorldPoint& v, const WorldPoint& next) {
    const double dx = next.x - v.x;
    const double dy = next.y - v.y;
    return std::sqrt(dx * dx + dy * dy);
  };
  return SumAround(Outline(project, i), term);
}

}  // namespace varn
