/*
 * Reads and writes the colour dialog's custom colours, which are held as text entries. PlaceOf
 * recognises an entry's letter and ValueOf reads its hex value. StoreCustomColours reads the
 * entries first, so it rewrites only the places whose colour changed.
 */
#include "model/CustomColours.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace varn {
namespace {

constexpr std::string_view kPrefix = "Color";

// The place an entry names, when it is one of the sixteen.
std::optional<int> PlaceOf(std::string_view entry) {
  // An entry needs at least the prefix, a letter and '=', as in "ColorA="; anything shorter or
  // different is not a colour entry.
  if (entry.size() < kPrefix.size() + 2 || entry.substr(0, kPrefix.size()) != kPrefix) {
    return std::nullopt;
  }
  const char letter = entry[kPrefix.size()];
  if (letter < 'A' || letter >= 'A' + kCustomColourCount || entry[kPrefix.size() + 1] != '=') {
    return std::nullopt;
  }
  return letter - 'A';
}

std::optional<int> ValueOf(std::string_view entry) {
  const std::string_view hex = entry.substr(kPrefix.size() + 2);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // Rejects an empty value, more than eight digits, or trailing characters; "FF4080FF" is masked
  // down to 4080FF.
  if (hex.empty() || hex.size() > 8 || error != std::errc() || end != hex.data() + hex.size()) {
    return std::nullopt;
  }
  return static_cast<int>(value & 0xFFFFFF);
}

std::string EntryText(int place, int colour) {
  char text[16];
  // Place 2 with colour 0x4080FF writes "ColorC=4080FF".
  std::snprintf(text, sizeof text, "Color%c=%06X", 'A' + place, static_cast<unsigned>(colour));
  return text;
}

}  // namespace

CustomColourSlots ReadCustomColours(std::span<const std::string> entries) {
  CustomColourSlots slots;
  for (const std::string& entry : entries) {
    const std::optional<int> place = PlaceOf(entry);
    if (!place) continue;
    // A later entry for the same place overrides an earlier one; an unreadable value leaves the
    // place as it was.
    if (const std::optional<int> value = ValueOf(entry)) slots[*place] = value;
  }
  return slots;
}

bool StoreCustomColours(std::vector<std::string>& entries, const CustomColourSlots& slots) {
  const CustomColourSlots before = ReadCustomColours(entries);
  bool changed = false;
  for (int place = 0; place < kCustomColourCount; ++place) {
    // An empty slot never removes an entry.
    if (!slots[place] || slots[place] == before[place]) continue;
    changed = true;
    const std::string text = EntryText(place, *slots[place]);
    const auto named = std::find_if(entries.begin(), entries.end(), [place](const std::string& e) {
      return PlaceOf(e) == place;
    });
    if (named != entries.end()) {
      *named = text;
      continue;
    }
    const auto later = std::find_if(entries.begin(), entries.end(), [place](const std::string& e) {
      const std::optional<int> p = PlaceOf(e);
      return p && *p > place;
    });
    // The new entry goes before the first entry with a later letter, or at the end when there is
    // none.
    entries.insert(later, text);
  }
  return changed;
}

}  // namespace varn
