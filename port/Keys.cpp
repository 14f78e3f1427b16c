/*
 * Turns a script's key name into a key code. It tries a case-insensitive match in the named table
 * first, then a single digit or letter, then "F" or "Numpad" followed by one or two digits within
 * range.
 */
#include "port/Keys.h"

#include <array>

#include "base/AsciiCase.h"

namespace varn::key {
namespace {

struct Named {
  std::string_view name;
  int code;
};

constexpr std::array<Named, 20> kNamed = {{
    {"Back", Back},         {"Tab", Tab},       {"Enter", Enter},
    {"Esc", Esc},           {"Space", Space},   {"PageUp", PageUp},
    {"PageDown", PageDown}, {"End", End},       {"Home", Home},
    {"Left", Left},         {"Up", Up},         {"Right", Right},
    {"Down", Down},         {"Insert", Insert}, {"Delete", Delete},
    {"Multiply", Multiply}, {"Add", Add},       {"Subtract", Subtract},
    {"Decimal", Decimal},   {"Divide", Divide},
}};

// The whole number after `prefix` in "F3" or "Numpad7".
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  // The name needs one or two characters after a case-insensitive prefix, so "f3" yields 3 while
  // "F" alone and "F123" yield nullopt.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 2 ||
      !EqualIgnoringAsciiCase(name.substr(0, prefix.size()), prefix)) {
    return std::nullopt;
  }
  int n = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::optional<int> KeyFromName(std::string_view name) {
  for (const Named& k : kNamed) {
    if (EqualIgnoringAsciiCase(k.name, name)) return k.code;
  }
  // Named keys are matched before single characters. Lower and upper case letters both count from
  // LetterA, so "c" gives 0x41 + 2 = 0x43.
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= '0' && c <= '9') return Digit0 + (c - '0');
    if (c >= 'a' && c <= 'z') return LetterA + (c - 'a');
    if (c >= 'A' && c <= 'Z') return LetterA + (c - 'A');
    return std::nullopt;
  }
  // "F12" gives 0x70 + 11 = 0x7B, while "F0" and "F13" fall through. "Numpad10" parses as 10 and
  // fails the bound of 9.
  if (const auto f = NumberAfter(name, "F"); f && *f >= 1 && *f <= 12) return F1 + *f - 1;
  if (const auto d = NumberAfter(name, "Numpad"); d && *d <= 9) return Numpad0 + *d;
  return std::nullopt;
}

}  // namespace varn::key
