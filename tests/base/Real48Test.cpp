/*
 * Tests the six-byte real format: fixed encodings in both directions, rounding a double to the
 * forty bits of significand the format holds, and its range, where tiny values become zero and
 * values too large or not finite throw ArithmeticError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Real48.h"

namespace varn {
namespace {

TEST(Real48, KnownEncodings) {
  struct Case {
    double value;
    Real48Bytes bytes;
  } cases[] = {
      {0.0, {0, 0, 0, 0, 0, 0}},        {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}}, {0.5, {0x80, 0, 0, 0, 0, 0}},
      {3.0, {0x82, 0, 0, 0, 0, 0x40}},  {100.0, {0x87, 0, 0, 0, 0, 0x48}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeReal48(c.value), c.bytes) << c.value;
    EXPECT_EQ(DecodeReal48(c.bytes), c.value) << c.value;
  }
}

TEST(Real48, HoldsFortyBitsOfSignificand) {
  // 1 + 2^-39 is the next value after 1; 2^-40 more is a tie and goes to even.
  const double ulp = std::ldexp(1.0, -39);
  EXPECT_EQ(RoundToReal48(1.0 + ulp), 1.0 + ulp);
  EXPECT_EQ(RoundToReal48(1.0 + ulp / 2), 1.0);
  EXPECT_EQ(RoundToReal48(1.0 + 3 * ulp / 2), 1.0 + 2 * ulp);
  EXPECT_EQ(RoundToReal48(1.0 + ulp / 4), 1.0);

  // A coordinate of the size surveyors use loses its last few binary digits.
  const double y = 512345.678901234;
  const double held = RoundToReal48(y);
  EXPECT_NE(held, y);
  // y lies between 2^18 and 2^19, where held values are 2^-21 apart, so rounding moves it by at
  // most 2^-22, inside the 2^(19-40) bound.
  EXPECT_LE(std::fabs(held - y), std::ldexp(1.0, 19 - 40));
  EXPECT_EQ(DecodeReal48(EncodeReal48(y)), held);
}

TEST(Real48, RangeLimits) {
  EXPECT_EQ(RoundToReal48(1e-40), 0.0);
  EXPECT_EQ(RoundToReal48(-1e-40), 0.0);
  EXPECT_THROW(RoundToReal48(1e39), ArithmeticError);
  EXPECT_THROW(RoundToReal48(std::nan("")), ArithmeticError);
  EXPECT_THROW(RoundToReal48(-HUGE_VAL), ArithmeticError);
  // 1.7e38 is still in range, and rounding alone gives the same value as a pass through the bytes.
  EXPECT_EQ(RoundToReal48(1.7e38), DecodeReal48(EncodeReal48(1.7e38)));
}

}  // namespace
}  // namespace varn
