#include "terrain/PointNumberIndex.h"

#include <algorithm>

namespace varn {
namespace {

// A direct table at most this many entries per point: with the gaps a
// surveyor leaves between jobs it still costs less than the records.
constexpr std::int64_t kEntriesPerPoint = 4;
constexpr std::int64_t kAlwaysDirect = 4096;

}  // namespace

// One pass files the numbers and checks their order: a table out of order,
// which hardly ever comes, only costs the filing done before it showed.
std::optional<PointNumberIndex> PointNumberIndex::OfAscending(std::span<const PointRecord> slots) {
  PointNumberIndex index;
  if (slots.empty()) return index;
  index.first_ = slots.front().number;
  const std::int64_t range = std::int64_t{slots.back().number} - index.first_ + 1;
  if (range < 1) return std::nullopt;
  // As many numbers as the range holds, strictly ascending: every one of
  // them, in order, which the loop below checks.
  const bool gapless = range == static_cast<std::int64_t>(slots.size());
  const bool dense =
      !gapless &&
      range <= std::max(kAlwaysDirect, kEntriesPerPoint * static_cast<std::int64_t>(slots.size()));
  if (gapless) {
    index.gapless_ = range;
  } else if (dense) {
    index.direct_.assign(static_cast<std::size_t>(range), 0);
  } else {
    index.numbers_.reserve(slots.size());
  }
  std::int64_t previous = index.first_ - 1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::int64_t number = slots[i].number;
    // Ascending throughout, every number lies between the first and the last.
    if (number <= previous || number - index.first_ >= range) return std::nullopt;
    previous = number;
    if (gapless) continue;
    if (dense) {
      index.direct_[static_cast<std::size_t>(number - index.first_)] =
          static_cast<std::int32_t>(i + 1);
    } else {
      index.numbers_.push_back(static_cast<std::int32_t>(number));
    }
  }
  return index;
}

int PointNumberIndex::SearchSlotOf(std::int32_t number) const {
  const auto found = std::ranges::lower_bound(numbers_, number);
  if (found == numbers_.end() || *found != number) return 0;
  return static_cast<int>(found - numbers_.begin()) + 1;
}

}  // namespace varn
