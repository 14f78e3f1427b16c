/*
 * Maps a 1-based symbol position to its slice of the shared instruction list, and yields an empty
 * span whenever the item's stored range does not fit that list.
 */
#include "symbols/SymbolLibrary.h"

namespace varn {

std::span<const SymbolInstruction> SymbolLibrary::InstructionsOf(int position) const {
  if (position < 1 || position > SymbolCount()) return {};
  const SymbolItem& item = symbols[static_cast<std::size_t>(position - 1)];
  const std::int64_t first = item.firstInstruction;
  const std::int64_t count = item.InstructionCount();
  // The sums are 64-bit so that first - 1 + count cannot overflow; e.g. first 3 and count 4 need
  // at least 6 instructions.
  if (count == 0 || first < 1 ||
      first - 1 + count > static_cast<std::int64_t>(instructions.size())) {
    return {};
  }
  return std::span(instructions)
      .subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
}

}  // namespace varn
