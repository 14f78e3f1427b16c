#pragma once
// The colour dialog's sixteen custom colours as the project keeps them
// ("Özel Renkler"): entries "ColorA=4080FF" to "ColorP=…", the letter naming
// the place in the dialog's row and the hex number the Windows colour value
// (red in the low byte).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varn {

inline constexpr int kCustomColourCount = 16;
using CustomColourSlots = std::array<std::optional<int>, kCustomColourCount>;

// The colours the entries give; a place no entry names stays empty, and an
// entry that cannot be read is passed over.
CustomColourSlots ReadCustomColours(std::span<const std::string> entries);

// Puts into `entries` each place of `slots` that differs from what they give:
// its entry is rewritten where it stands, or a new one is added in letter
// order. Entries of unchanged places keep their text. True when anything changed.
bool StoreCustomColours(std::vector<std::string>& entries, const CustomColourSlots& slots);

}  // namespace varn
