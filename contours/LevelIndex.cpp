#include "contours/LevelIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "terrain/TinStore.h"

namespace varn {
namespace {

// The last stretch a triangle is filed under.
std::int32_t TopStretch(std::int16_t lower, std::int16_t upper) {
  return std::max<std::int32_t>(lower, upper - 1);
}

}  // namespace

LevelIndex::LevelIndex(const TinStore& tin) {
  const int count = tin.TriangleCount();
  lower_.resize(static_cast<std::size_t>(count));
  upper_.resize(static_cast<std::size_t>(count));
  std::int32_t lowest = INT16_MAX;
  std::int32_t highest = INT16_MIN;
  for (std::size_t at = 0; at < lower_.size(); ++at) {
    const int t = static_cast<int>(at) + 1;
    lower_[at] = tin.TriangleMinZ(t);
    upper_[at] = tin.TriangleMaxZ(t);
    if (lower_[at] > upper_[at]) continue;
    lowest = std::min<std::int32_t>(lowest, lower_[at]);
    highest = std::max<std::int32_t>(highest, TopStretch(lower_[at], upper_[at]));
  }
  if (lowest > highest) return;
  lowest_ = lowest;
  stretches_.resize(static_cast<std::size_t>(highest - lowest) + 1);
  for (std::size_t at = 0; at < lower_.size(); ++at) {
    if (lower_[at] > upper_[at]) continue;
    for (std::int32_t m = lower_[at]; m <= TopStretch(lower_[at], upper_[at]); ++m) {
      stretches_[static_cast<std::size_t>(m - lowest_)].push_back(
          static_cast<std::int32_t>(at + 1));
    }
  }
}

std::span<const std::int32_t> LevelIndex::Stretch(double m) const {
  if (!(m >= lowest_ && m < lowest_ + static_cast<double>(stretches_.size()))) return {};
  return stretches_[static_cast<std::size_t>(m - lowest_)];
}
void LevelIndex::Candidates(double level, std::vector<std::int32_t>& out) const {
  out.clear();
  const double metre = std::floor(level);
  const std::span<const std::int32_t> above = Stretch(metre);
  if (metre == level) {
    // A whole level is also reached by triangles that end there.
    const std::span<const std::int32_t> below = Stretch(metre - 1);
    std::set_union(below.begin(), below.end(), above.begin(), above.end(), std::back_inserter(out));
  } else {
    out.assign(above.begin(), above.end());
  }
  // Bounds that are equal, or lower above upper, are left to the exact test.
  std::erase_if(out, [&](std::int32_t t) {
    const auto at = static_cast<std::size_t>(t - 1);
    return !(lower_[at] <= level && upper_[at] >= level);
  });
}

}  // namespace varn
