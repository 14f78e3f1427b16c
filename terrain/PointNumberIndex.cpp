#include "terrain/PointNumberIndex.h"

#include <algorithm>

namespace varn {
namespace {

// A direct table at most this many entries per point: with the gaps a
// surveyor leaves between jobs it still costs less than the records.
constexpr std::int64_t kEntriesPerPoint = 4;
constexpr std::int64_t kAlwaysDirect = 4096;

}  // namespace

std::optional<PointNumberIndex> PointNumberIndex::OfAscending(std::span<const PointRecord> slots) {
  for (std::size_t i = 1; i < slots.size(); ++i) {
    if (!(slots[i - 1].number < slots[i].number)) return std::nullopt;
  }
  PointNumberIndex index;
  if (slots.empty()) return index;
  index.first_ = slots.front().number;
  const std::int64_t range = std::int64_t{slots.back().number} - index.first_ + 1;
  if (range <= std::max(kAlwaysDirect, kEntriesPerPoint * static_cast<std::int64_t>(slots.size()))) {
    index.direct_.assign(static_cast<std::size_t>(range), 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      index.direct_[static_cast<std::size_t>(slots[i].number - index.first_)] =
          static_cast<std::int32_t>(i + 1);
    }
  } else {
    index.numbers_.reserve(slots.size());
    for (const PointRecord& point : slots) index.numbers_.push_back(point.number);
  }
  return index;
}

int PointNumberIndex::SearchSlotOf(std::int32_t number) const {
  const auto found = std::ranges::lower_bound(numbers_, number);
  if (found == numbers_.end() || *found != number) return 0;
  return static_cast<int>(found - numbers_.begin()) + 1;
}

}  // namespace varn
