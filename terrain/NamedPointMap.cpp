/*
 * Reads the map file of numbered names into a list kept in file order, and looks entries up by
 * name or by number with a linear search. Each line is trimmed, split at its first space, and its
 * name is cut to ten characters before it is turned from code page 1254 into UTF-8.
 */
#include "terrain/NamedPointMap.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "base/Cp1254.h"
#include "base/Numbers.h"
#include "base/TrimBlanks.h"

namespace varn {

std::optional<NamedPointEntry> NamedPointMap::ParseLine(std::string_view cp1254Line) {
  const std::string_view line = TrimBlanks(cp1254Line);
  const std::size_t space = line.find(' ');
  // The line is trimmed first, so trailing blanks cannot supply the space; "  12 AB " becomes "12
  // AB", giving number 12 and name "AB".
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> number = ParseInteger(line.substr(0, space));
  if (!number) return std::nullopt;
  // Code page 1254 has one byte per character, so ten bytes are ten
  // characters; the cut must happen before the name becomes UTF-8.
  const std::string_view name = TrimBlanks(line.substr(space + 1)).substr(0, kNameLength);
  return NamedPointEntry{*number, Cp1254ToUtf8(name)};
}

bool NamedPointMap::Read(const std::filesystem::path& path) {
  entries_.clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    if (auto entry = ParseLine(line)) entries_.push_back(std::move(*entry));
  }
  // Reaching the end of the file is not a failure; lines that do not parse are skipped, not
  // counted as errors.
  return !file.bad();
}

std::optional<std::int32_t> NamedPointMap::NumberOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &NamedPointEntry::name);
  if (found == entries_.end()) return std::nullopt;
  return found->number;
}

std::optional<std::string> NamedPointMap::NameOf(std::int32_t number) const {
  const auto found = std::ranges::find(entries_, number, &NamedPointEntry::number);
  if (found == entries_.end()) return std::nullopt;
  return found->name;
}

}  // namespace varn
