/*
 * A numbered message table entry, and a binary-search lookup over a table sorted by key.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace varn::catalogue {

struct Entry {
  std::int32_t key;
  std::string_view text;
};

// Tables are kept sorted by key.
inline std::string_view Lookup(std::span<const Entry> entries, std::int32_t number) {
  const auto it = std::lower_bound(entries.begin(), entries.end(), number,
                                   [](const Entry& e, std::int32_t n) { return e.key < n; });
  // A key the table lacks, such as 0 in a table starting at 1, gives an empty view.
  return it != entries.end() && it->key == number ? it->text : std::string_view();
}

}  // namespace varn::catalogue
