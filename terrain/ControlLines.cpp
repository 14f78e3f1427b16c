#include "terrain/ControlLines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Numbers.h"

namespace varn {
namespace {

// Metres: an edge this flat gives no crossing, so a near-level edge does not
// scatter lines along itself.
constexpr double kFlatEdge = 0.01;

int RoundPixel(double value) {
  return static_cast<int>(RoundToInt(value));
}

std::optional<ScreenPoint> Crossing(ScreenPoint pk, ScreenPoint pj, double zk, double zj,
                                    double level) {
  if (!(std::min(zk, zj) < level && level <= std::max(zk, zj))) return std::nullopt;
  if (!(std::abs(zj - zk) > kFlatEdge)) return std::nullopt;
  const double t = (level - zj) / (zj - zk);
  const auto along = [t](int j, int k) { return RoundPixel(j + t * (static_cast<double>(j) - k)); };
  return ScreenPoint{along(pj.x, pk.x), along(pj.y, pk.y)};
}

}  // namespace

double FirstControlLevel(double lowest, double interval) {
  return std::floor(lowest / interval) * interval;
}

std::int64_t ControlLineBand(double level, double lowestElevation, std::int32_t bandWidth) {
  std::int64_t b = RoundToInt((level - lowestElevation) / bandWidth);
  if (b >= 8 || b == 0) b = b + 1;
  if (b > 15) b = b - 15;
  // 8 is the grey of the triangles themselves; a band never takes it.
  if (b == 8) b = 9;
  return b;
}

ControlLines ComputeControlLines(const std::array<ScreenPoint, 3>& corners,
                                 const std::array<double, 3>& z,
                                 const ControlLineSettings& settings) {
  ControlLines lines;
  const double lowest = std::min({z[0], z[1], z[2]});
  const double highest = std::max({z[0], z[1], z[2]});
  if (lowest == 0) {
    lines.fillInstead = true;
    return lines;
  }
  const double interval = settings.interval;
  if (!(interval > 0)) return lines;
  for (double level = FirstControlLevel(lowest, interval); level <= highest;) {
    std::array<ScreenPoint, 2> ends;
    int found = 0;
    for (int k = 0; k < 3 && found < 2; ++k) {
      const int j = (k + 1) % 3;
      if (const auto point = Crossing(corners[k], corners[j], z[k], z[j], level)) {
        ends[found++] = *point;
      }
    }
    if (found == 2) {
      lines.segments.push_back(
          {ends[0], ends[1], level,
           ControlLineBand(level, settings.lowestElevation, settings.bandWidth)});
    }
    const double next = level + interval;
    // An interval below the resolution of the level would repeat it for ever.
    if (next == level) break;
    level = next;
  }
  return lines;
}

}  // namespace varn
