#pragma once
// Point numbers to point-table slots in one step, for loops that resolve
// every vertex of a large TIN. Numbers without a gap, as a new project gives
// them, are their slots moved by the first number; survey numbers are mostly
// dense, so a table indexed by the number itself serves; sparse numbers are
// kept packed and searched without touching the point records.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/PointRecord.h"

namespace varn {

class PointNumberIndex {
 public:
  // Only over slots whose numbers strictly ascend: there the one slot with a
  // number is exactly what a binary search finds, so the index may stand in
  // for it. Other tables give nothing and keep their search.
  static std::optional<PointNumberIndex> OfAscending(std::span<const PointRecord> slots);

  // The 1-based slot holding `number`, or 0 when none does. Here, for the
  // loops over every vertex to have it without a call.
  int SlotOf(std::int32_t number) const {
    const std::int64_t at = std::int64_t{number} - first_;
    if (gapless_ > 0) return at >= 0 && at < gapless_ ? static_cast<int>(at) + 1 : 0;
    if (direct_.empty()) return SearchSlotOf(number);
    if (at < 0 || at >= static_cast<std::int64_t>(direct_.size())) return 0;
    return direct_[static_cast<std::size_t>(at)];
  }

 private:
  PointNumberIndex() = default;
  int SearchSlotOf(std::int32_t number) const;

  std::int64_t first_ = 0;
  // Without gaps: how many numbers follow on from first_ (0 otherwise).
  std::int64_t gapless_ = 0;
  // Dense: slot by number - first_ (0 for a gap). Sparse: empty.
  std::vector<std::int32_t> direct_;
  // Sparse: the numbers in slot order.
  std::vector<std::int32_t> numbers_;
};

}  // namespace varn
