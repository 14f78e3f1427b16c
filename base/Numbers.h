#pragma once
// Numbers as the program reads and writes them: the decimal separator is always
// a point, whatever the locale the desktop runs in, and rounding to a whole
// number goes to the nearest value with ties to even.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varn {

// Surrounding blanks are allowed; anything else that is not part of the
// number (a comma, a unit, a second number) makes the text invalid.
std::optional<std::int32_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

// Fixed-point text, correctly rounded from the binary value, right-aligned in
// `width` characters (no padding when the number is wider), like "%W.Df".
std::string FormatFixed(double value, int decimals, int width = 0);

// The shortest text that reads back as the same double ("0.1", "1e+20").
std::string FormatShortest(double value);

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// Whole part toward zero.
double Trunc(double value);

// RoundHalfEven as an integer; a value outside the 64-bit range is a range
// error.
std::int64_t RoundToInt(double value);
// A pixel coordinate or length: RoundHalfEven, and a range error outside the
// 32-bit range (or for a value that is not a number), which the drawing code
// turns into leaving out what cannot be drawn.
int RoundToPixel(double value);

}  // namespace varn
