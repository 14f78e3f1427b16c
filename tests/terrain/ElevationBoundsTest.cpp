#include "terrain/ElevationBounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace varn {
namespace {

TEST(ElevationBounds, OneVertexFolded) {
  struct Case {
    double z;
    std::int16_t lower;
    std::int16_t upper;
  } cases[] = {
      {12.0, 11, 12},  // 12.5 rounds to the even 12
      {13.0, 12, 14},  // 13.5 rounds to the even 14
      {-3.7, -4, -3},
      {12.4, 11, 13},
      // A bound that is not beaten keeps its starting value; one that is
      // beaten by an absurd elevation stops at the end of the 16-bit range.
      {40000.0, 32000, 32767},
      {1e12, 32000, 32767},
      {-40000.0, -32768, -32000},
  };
  for (const Case& c : cases) {
    ElevationBounds bounds;
    bounds.Fold(c.z);
    EXPECT_EQ(bounds.lower, c.lower) << c.z;
    EXPECT_EQ(bounds.upper, c.upper) << c.z;
  }
}

// Elevations of real terrain are rounded without the library; near the ends
// of that shortcut, at halves and just beside them, on both signs, the
// corner must be what the definition gives.
TEST(ElevationBounds, CornerAgreesWithTheDefinition) {
  const double belowHalf = std::nextafter(0.5, 0.0);
  for (const double base : {0.0, 1.0, 2.0, 7.0, 100.0, 31998.0, 31999.0, 32000.0, 32767.0}) {
    for (const double offset : {0.0, 0.25, belowHalf, 0.5, 1.0 - belowHalf, 0.75, 1e-9, -1e-9}) {
      for (const double sign : {1.0, -1.0}) {
        const double z = sign * (base + offset);
        const ElevationBounds::Corner corner = ElevationBounds::Corner::Of(z);
        const double lower = std::clamp(Trunc(z) - 1.0, -32768.0, 32767.0);
        const double upper = std::clamp(RoundHalfEven(z + 0.5), -32768.0, 32767.0);
        EXPECT_EQ(corner.lower, lower) << z;
        EXPECT_EQ(corner.upper, upper) << z;
        EXPECT_EQ(corner.z, z);
      }
    }
  }
  const ElevationBounds::Corner nan = ElevationBounds::Corner::Of(std::nan(""));
  EXPECT_EQ(nan.lower, 0);
  EXPECT_EQ(nan.upper, 0);
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ElevationBounds::Corner::Of(infinity).lower, 32767);
  EXPECT_EQ(ElevationBounds::Corner::Of(-infinity).upper, -32768);
}

TEST(ElevationBounds, EachBoundMovesOnlyWhenTheElevationPassesIt) {
  ElevationBounds bounds;
  for (const double z : {12.0, 11.5, 13.0}) bounds.Fold(z);
  // 11.5 lies between the bounds 11 and 12, so it changes neither, although
  // its own lower bound would be 10.
  EXPECT_EQ(bounds.lower, 11);
  EXPECT_EQ(bounds.upper, 14);
}

}  // namespace
}  // namespace varn
