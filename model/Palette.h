#pragma once

#include <array>
#include <cstdint>

namespace varn {

// Windows RGB value (red in the low byte).
constexpr std::int32_t Rgb(int red, int green, int blue) {
  return red | (green << 8) | (blue << 16);
}

// The 16-colour palette of layer defaults, control-line bands and elevation
// labels: index 0 black to 15 white.
inline constexpr std::array<std::int32_t, 16> kPalette16 = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
};

}  // namespace varn
