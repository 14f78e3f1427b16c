#pragma once

#include <string_view>

namespace varn {

// The text without the blanks around it: spaces, tabs, and the carriage
// return that Windows line ends leave behind when a file is read by lines.
inline std::string_view TrimBlanks(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace varn
