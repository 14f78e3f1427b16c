#pragma once
// Triangle files refer to traverse and triangulation points, which are known
// by name, through large point numbers (above 200000000). The map beside the
// triangle file, one "number name" line per point, ties the two together.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

struct NamedPointEntry {
  std::int32_t number = 0;
  std::string name;  // UTF-8, at most 10 characters
  bool operator==(const NamedPointEntry&) const = default;
};

class NamedPointMap {
 public:
  // Point numbers above this one stand for named points.
  static constexpr std::int32_t kLastPlainNumber = 200000000;
  static constexpr std::size_t kNameLength = 10;

  // One line of the map file, in code page 1254. The number is the text
  // before the first space, the name what follows it, trimmed and cut to ten
  // characters. A line without a space, or whose number is not an integer,
  // gives nothing.
  static std::optional<NamedPointEntry> ParseLine(std::string_view cp1254Line);

  // Replaces the entries with the readable lines of the file; false when the
  // file cannot be read.
  bool Read(const std::filesystem::path& path);

  void Clear() { entries_.clear(); }
  const std::vector<NamedPointEntry>& Entries() const { return entries_; }

  // The first entry that matches wins; names compare exactly, case included.
  std::optional<std::int32_t> NumberOf(std::string_view name) const;
  std::optional<std::string> NameOf(std::int32_t number) const;

 private:
  std::vector<NamedPointEntry> entries_;
};

}  // namespace varn
