#pragma once
// Names that come from Windows (file extensions, INI sections and keys, font
// signatures) are compared without regard to case. Only ASCII letters fold:
// Turkish letters have their own case rules and never occur in those names.

#include <algorithm>
#include <string_view>

namespace varn {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace varn
