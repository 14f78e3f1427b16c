#pragma once
// The six entries of the contour page of the parameters dialog: how the
// settings are shown in them, how the texts the user leaves are checked, and
// how accepted values go back into the settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "contours/ContourSettings.h"
#include "messages/TerrainText.h"

namespace varn {

// In the order of the page: start level, end level, interval, label spacing,
// label every, label size.
using ContourEntryTexts = std::array<std::string, 6>;

struct ContourEntries {
  double startLevel = 0;
  double endLevel = 0;
  double interval = 0;
  double labelSpacing = 0;
  std::int32_t labelEvery = 0;
  double labelTextSize = 0;
};

// The settings as the page shows them: two decimals, the index step whole.
ContourEntryTexts ShowContourEntries(const ContourSettings& settings);

// The parsed values, or the terrain message of the first entry that is not
// valid (kBadStart .. kBadLabelSize; kZeroInterval for an interval of 0 or
// less). Only the
// interval is checked beyond parsing: the user may enter an end below the
// start, a negative index step or a label size of 0.
std::variant<ContourEntries, Terrain> ValidateContourEntries(const ContourEntryTexts& texts);

// Stores accepted entries; the interval becomes the stored one as well.
void ApplyContourEntries(const ContourEntries& entries, ContourSettings& settings);

// What every taker of the entries (the command after its dialog, varn-cli)
// does with them: validates and, when all are valid, applies them; otherwise
// returns the message of ValidateContourEntries and leaves the settings as
// they were.
std::optional<Terrain> TakeContourEntries(const ContourEntryTexts& texts, ContourSettings& settings);

}  // namespace varn
