#include "terrain/EdgeSwap.h"

#include <cstdlib>

#include "model/PointRecord.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

// Metres times metres: how far off a line an end must lie to count as on
// one side of it when segments are tested for crossing.
constexpr double kCrossingTolerance = 0.01;

}  // namespace

double SideOf(const PointRecord& a, const PointRecord& b, const PointRecord& p) {
  return (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
}

bool StrictlyApart(double first, double second, double tolerance) {
  return (first > tolerance && second < -tolerance) || (first < -tolerance && second > tolerance);
}

bool SegmentsCross(const PointRecord& p, const PointRecord& q, const PointRecord& a,
                   const PointRecord& b) {
  return StrictlyApart(SideOf(a, b, p), SideOf(a, b, q), kCrossingTolerance) &&
         StrictlyApart(SideOf(p, q, a), SideOf(p, q, b), kCrossingTolerance);
}

void StoreTriangle(TinStore& tin, const TriangleRecord& record) {
  const std::int32_t number = std::abs(record.number);
  if (number > tin.TriangleCount()) {
    tin.AppendTriangle(record);
  } else {
    tin.CurrentTriangle = record;
    tin.WriteTriangle(number);
  }
}

}  // namespace varn
