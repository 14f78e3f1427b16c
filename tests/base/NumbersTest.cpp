/*
 * Tests the number helpers: parsing text into a real or a 32-bit integer, fixed-point formatting
 * that uses a point under any locale, and rounding to integers and to pixel coordinates, which
 * throws ArithmeticError for NaN or a result outside its type.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"

namespace varn {
namespace {

TEST(Numbers, ParseReal) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12.5", 12.5},        {" -3.25 ", -3.25},    {"+7", 7.0},
      {"1e3", 1000.0},       {".5", 0.5},           {"12,5", std::nullopt},
      {"", std::nullopt},    {"  ", std::nullopt},  {"1.2.3", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"5m", std::nullopt},
      {"--1", std::nullopt}, {"+-1", std::nullopt},
  };
  // Only a point separates decimals, the whole text apart from outer blanks must be one number,
  // and infinity and NaN are refused.
  for (const Case& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << c.text;
}

TEST(Numbers, ParseInteger) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"12", 12},
      {" -40 ", -40},
      {"+3", 3},
      {"12.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"1 2", std::nullopt},
  };
  // "2147483648" is one above INT32_MAX and refused, while "-2147483648" fits exactly.
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(Numbers, PointIsTheSeparatorWhateverTheLocale) {
  // A desktop set to Turkish or German uses a comma; the program must not.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The name setlocale returns may be overwritten by the next call, so it is copied before the
  // loop changes the locale.
  const std::string saved = previous ? previous : "C";
  for (const char* name : {"tr_TR.UTF-8", "de_DE.UTF-8", "C"}) {
    // A locale not installed on the machine is skipped, so the test still runs where only "C"
    // exists.
    if (!std::setlocale(LC_NUMERIC, name)) continue;
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(ParseReal("2.75"), 2.75);
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, FormatFixedRoundsTheBinaryValueCorrectly) {
  EXPECT_EQ(FormatFixed(2.675, 2), "2.67");  // 2.67499999... in binary
  EXPECT_EQ(FormatFixed(0.125, 2), "0.12");  // exact tie: to even, as printf
  EXPECT_EQ(FormatFixed(-0.001, 2), "-0.00");
  // The width pads on the left with blanks and never cuts a longer result, as the 4 below shows.
  EXPECT_EQ(FormatFixed(3.14159, 3, 10), "     3.142");
  EXPECT_EQ(FormatFixed(123456.0, 2, 4), "123456.00");
  EXPECT_EQ(FormatFixed(100.0, 0), "100");
}

TEST(Numbers, RoundingHalfToEvenAndTruncation) {
  struct Case {
    double value, rounded, truncated;
  } cases[] = {
      {2.5, 2, 2},    {3.5, 4, 3},  {-2.5, -2, -2},           {-3.5, -4, -3}, {2.4999, 2, 2},
      {2.5001, 3, 2}, {-0.4, 0, 0}, {1e15 + 0.5, 1e15, 1e15}, {-7.9, -8, -7},
  };
  // At 1e15 doubles are 0.125 apart, so 1e15 + 0.5 is held exactly and, being a tie, rounds to the
  // even 1e15.
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(Trunc(c.value), c.truncated) << c.value;
    EXPECT_EQ(RoundToInt(c.value), static_cast<std::int64_t>(c.rounded));
  }
  EXPECT_THROW(RoundToInt(1e300), ArithmeticError);
  EXPECT_THROW(RoundToInt(std::nan("")), ArithmeticError);
}

TEST(Numbers, RoundToPixelHoldsTheThirtyTwoBitRange) {
  EXPECT_EQ(RoundToPixel(2.5), 2);
  EXPECT_EQ(RoundToPixel(-3.5), -4);
  EXPECT_EQ(RoundToPixel(2147483647.0), 2147483647);
  EXPECT_EQ(RoundToPixel(-2147483648.0), -2147483647 - 1);
  for (const double bad : {2147483648.0, -2147483649.0, 1e300, std::nan("")}) {
    EXPECT_THROW(RoundToPixel(bad), ArithmeticError) << bad;
  }
}

}  // namespace
}  // namespace varn
