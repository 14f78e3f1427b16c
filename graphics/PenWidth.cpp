#include "graphics/PenWidth.h"

#include <array>

namespace varn {
namespace {

// Upper ends (exclusive) of the thickness ranges of widths 1 to 8.
constexpr std::array<double, 8> kBelow = {0.24, 0.34, 0.39, 0.49, 0.59, 0.69, 0.79, 0.99};

}  // namespace

int PenWidthOf(double thickness, bool showThickness) {
  if (!showThickness || (thickness >= 0 && thickness < kBelow[0])) return 1;
  if (thickness < 0) return 10;
  for (std::size_t i = 1; i < kBelow.size(); ++i) {
    if (thickness < kBelow[i]) return static_cast<int>(i) + 1;
  }
  if (thickness <= 1.19) return 9;
  if (thickness <= 2) return 10;
  if (thickness <= 3) return 11;
  return 12;
}

}  // namespace varn
