/*
 * Parses and formats numbers with the charconv functions, which ignore the locale, after trimming
 * blanks and a leading plus. The rounding helpers share RoundHalfEven and turn results outside an
 * integer range into ArithmeticError.
 */
#include "base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/TrimBlanks.h"

namespace varn {
namespace {

// from_chars takes no leading plus; the program's input always did.
std::string_view DropPlus(std::string_view s) {
  // One plus is dropped unless a sign follows it, so "++5", "+-5" and a lone "+" still fail.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

std::int64_t CheckedInt(double whole) {
  // The bounds are -2^63 and 2^63. The upper one is excluded because 2^63 does not fit, and the
  // negated test also throws for NaN.
  if (!(whole >= -9.2233720368547758e18 && whole < 9.2233720368547758e18)) {
    throw ArithmeticError("value outside the integer range");
  }
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::string_view s = DropPlus(TrimBlanks(text));
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A value beyond the int32 range gives result_out_of_range and so no value.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view text) {
  const std::string_view s = DropPlus(TrimBlanks(text));
  // Only digits, a sign, one point and an exponent make a number here;
  // from_chars would also take "inf" and "nan".
  for (char c : s) {
    const bool allowed =
        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed) return std::nullopt;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string FormatFixed(double value, int decimals, int width) {
  // Too small for very long results, such as 1e308 with 100 decimals, which come out as "?".
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("?");
  // With width 8, "3.14" becomes "    3.14".
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string FormatShortest(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

double RoundHalfEven(double value) {
  const double whole = std::floor(value);
  const double diff = value - whole;
  if (diff < 0.5) return whole;
  if (diff > 0.5) return whole + 1.0;
  // Reached only for exact halves: -2.5 has floor -3, and fmod(-3, 2) is -1, so it goes to -2. A
  // NaN fails every test here and stays NaN.
  return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

double Trunc(double value) {
  return std::trunc(value);
}

std::int64_t RoundToInt(double value) {
  return CheckedInt(RoundHalfEven(value));
}

int RoundToPixel(double value) {
  const double rounded = RoundHalfEven(value);
  // Written so that a NaN, which fails both comparisons, throws too.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    throw ArithmeticError("pixel outside the 32-bit range");
  }
  return static_cast<int>(rounded);
}

}  // namespace varn
