/*
 * The stale flag is cleared first, so an empty TIN counts as refreshed and keeps its old range.
 * The band width is a fifteenth of the span rounded half to even, never 0: a range of 100 to 130
 * gives 2.
 */
#include "contours/ElevationRange.h"

#include <algorithm>

#include "base/Numbers.h"
#include "contours/ContourSettings.h"
#include "terrain/TinStore.h"

namespace varn {

void RefreshElevationRange(ContourSettings& settings, TinStore& tin) {
  if (!settings.RangeStale) return;
  settings.RangeStale = false;
  if (tin.TriangleCount() < 1) return;
  double smallest = tin.TriangleMinZ(1);
  double largest = tin.TriangleMaxZ(1);
  for (int i = 2; i <= tin.TriangleCount(); ++i) {
    smallest = std::min<double>(smallest, tin.TriangleMinZ(i));
    largest = std::max<double>(largest, tin.TriangleMaxZ(i));
  }
  tin.ElevationRange = {smallest, largest};
  const auto band = static_cast<std::int32_t>(RoundHalfEven((largest - smallest) / 15));
  tin.BandWidth = band == 0 ? 1 : band;
}

}  // namespace varn
