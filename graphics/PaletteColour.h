#pragma once
// The colour of a 16-colour palette index as the plan view uses it for
// control-line bands and elevation labels.

#include <cstdint>

#include "canvas/Canvas.h"
#include "model/Palette.h"

namespace varn {

// Entry `index` of the palette. An index outside 0..15 (a level far outside
// the relief) is taken as the colour value itself, which is nearly black;
// one that is no colour value at all gives black.
inline Colour PaletteColour(std::int64_t index) {
  if (index >= 0 && index < static_cast<std::int64_t>(kPalette16.size())) {
    return kPalette16[static_cast<std::size_t>(index)];
  }
  constexpr std::int64_t kWhite = 0xFFFFFF;
  return index >= 0 && index <= kWhite ? static_cast<Colour>(index) : 0;
}

}  // namespace varn
