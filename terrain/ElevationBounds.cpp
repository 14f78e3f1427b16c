#include "terrain/ElevationBounds.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"

namespace varn {
namespace {

std::int16_t Clamp16(double value) {
  constexpr double kLow = std::numeric_limits<std::int16_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(value, kLow, kHigh));
}

}  // namespace

void ElevationBounds::Fold(double z) {
  if (lower > z) lower = Clamp16(Trunc(z) - 1.0);
  if (upper < z) upper = Clamp16(RoundHalfEven(z + 0.5));
}

}  // namespace varn
