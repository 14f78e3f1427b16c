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

// Elevations well inside the 16-bit range, which is every real terrain, are
// rounded in integers: a large TIN rounds each of its points, and this gives
// what Trunc and RoundHalfEven give without a call to the library.
constexpr double kPlainElevation = 32000;

}  // namespace

ElevationBounds::Corner ElevationBounds::Corner::Of(double z) {
  if (!(z > -kPlainElevation && z < kPlainElevation)) {
    return {z, Clamp16(Trunc(z) - 1.0), Clamp16(RoundHalfEven(z + 0.5))};
  }
  const auto whole = static_cast<int>(z);  // toward zero
  const double above = z + 0.5;
  const int floor = static_cast<int>(above) - (above < static_cast<int>(above) ? 1 : 0);
  const double fraction = above - floor;
  // Without branches: which way a survey elevation rounds is as good as random.
  const bool up = (fraction > 0.5) | ((fraction == 0.5) & (floor % 2 != 0));
  return {z, static_cast<std::int16_t>(whole - 1),
          static_cast<std::int16_t>(up ? floor + 1 : floor)};
}

}  // namespace varn
