#pragma once
// Key codes of the command protocol. They are the virtual-key numbers of the
// family's programs, so key tables read the same here as there; the GUI maps
// Qt's keys onto them and scripts name them.

#include <optional>
#include <string_view>

namespace varn::key {

inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Enter = 0x0D;
inline constexpr int Esc = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int Digit0 = 0x30;   // '0'..'9' are 0x30..0x39
inline constexpr int LetterA = 0x41;  // 'A'..'Z' are 0x41..0x5A
inline constexpr int Numpad0 = 0x60;  // keypad 0..9 are 0x60..0x69
inline constexpr int Multiply = 0x6A;
inline constexpr int Add = 0x6B;
inline constexpr int Subtract = 0x6D;
inline constexpr int Decimal = 0x6E;
inline constexpr int Divide = 0x6F;
inline constexpr int F1 = 0x70;  // F1..F12 are 0x70..0x7B

// "Enter", "Esc", "F3", "Numpad5", "A", "7", ... as scripts write them
// (case-insensitive); nullopt for a name that is no key.
std::optional<int> KeyFromName(std::string_view name);

}  // namespace varn::key
