#include "terrain/ElevationBounds.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"

namespace varn {
namespace {

std::int16_t Clamp16(double value) {
  // Not a number: no bound is ever replaced by it, so any value serves, but
  // converting it would be undefined.
  if (value != value) return 0;
  constexpr double kLow = std::numeric_limits<std::int16_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(value, kLow, kHigh));
}

}  // namespace

ElevationBounds::Corner ElevationBounds::Corner::Of(double z) {
  return {z, Clamp16(Trunc(z) - 1.0), Clamp16(RoundHalfEven(z + 0.5))};
}

}  // namespace varn
