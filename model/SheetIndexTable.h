#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/RawRecords.h"

namespace varn {

// The sheet index: a header of sheet parameters followed by one record per
// sheet. Both are carried unchanged.
struct SheetIndexTable {
  static constexpr std::size_t kHeaderSize = 22;

  std::array<std::uint8_t, kHeaderSize> header{};
  std::vector<SheetRecord> records{};

  bool operator==(const SheetIndexTable&) const = default;
};

}  // namespace varn
