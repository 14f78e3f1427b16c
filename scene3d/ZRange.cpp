/*
 * Scans the points and drawing elements inside the extent for the lowest and highest usable
 * elevation.
 */
#include "scene3d/ZRange.h"

namespace varn {

ZRange ComputeZRange(const Project& project, const PlanExtent& extent) {
  // These sentinels cannot survive a kept elevation at the low end: any kept z is below 8000, so
  // the first one lowers `low`. A z of -1000 or below never raises `high`.
  constexpr double kNoLow = 9000, kNoHigh = -1000;
  ZRange range{kNoLow, kNoHigh};
  const auto consider = [&](double x, double y, double z) {
    if (!extent.StrictlyInside(x, y) || z == 0 || z >= 8000) return;
    if (z < range.low) range.low = z;
    if (z > range.high) range.high = z;
  };
  for (const PointRecord& p : project.PointTable.Records()) consider(p.x, p.y, p.z);
  const int count = project.ElementTable.Count();
  for (int i = 1; i <= count; ++i) {
    const ElementRecord& e = project.ElementTable.Load(i);
    switch (e.kind) {
      case ElementRecord::kLine:
      case ElementRecord::kCircle:
      case ElementRecord::kArc:
        consider(e.x, e.y, e.z);
        break;
      case ElementRecord::kPolylineHeader:
        // A polyline header counts by the first record after it; a header that is the last element
        // has no such record.
        if (i < count) {
          const ElementRecord& first = project.ElementTable.Load(i + 1);
          consider(first.x, first.y, first.z);
        }
        break;
      default:
        break;
    }
  }
  if (range.low == kNoLow) range.low = 0;
  if (range.high == kNoHigh) range.high = 500;
  return range;
}

}  // namespace varn
