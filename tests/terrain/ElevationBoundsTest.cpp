#include "terrain/ElevationBounds.h"

#include <gtest/gtest.h>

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
