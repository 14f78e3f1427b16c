#pragma once
// Strings in the family's files are Windows code page 1254 (Turkish); inside the
// program they are UTF-8. These two functions are the only crossing point.

#include <string>
#include <string_view>

namespace varn {

// Every byte maps to one character; the five bytes the code page leaves
// undefined map to the C1 control of the same value, so any byte string
// survives a round trip unchanged.
std::string Cp1254ToUtf8(std::string_view bytes);

// Characters outside the code page, and malformed UTF-8, become '?'.
std::string Utf8ToCp1254(std::string_view utf8);

}  // namespace varn
