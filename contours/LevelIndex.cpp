/*
 * Files each triangle under every whole-metre stretch its bounds reach and answers a level by
 * reading one or two stretches, then dropping triangles whose bounds miss it. The constructor
 * keeps a copy of the bounds, so Candidates does not read the TIN again. All stretches share one
 * counting-sorted array with offsets, and each stretch lists its triangles in ascending order.
 */
#include "contours/LevelIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "terrain/TinStore.h"

namespace varn {
namespace {

// The last stretch a triangle is filed under.
std::int32_t TopStretch(std::int16_t lower, std::int16_t upper) {
  // Bounds 3 and 5 give 4, so the triangle is filed under stretches 3 and 4; equal bounds 3 and 3
  // give 3, the stretch above them.
  return std::max<std::int32_t>(lower, upper - 1);
}

}  // namespace

LevelIndex::LevelIndex(const TinStore& tin) {
  const int count = tin.TriangleCount();
  lower_.resize(static_cast<std::size_t>(count));
  upper_.resize(static_cast<std::size_t>(count));
  // Starting inverted means a TIN with nothing to file leaves lowest above highest, and the index
  // stays empty.
  std::int32_t lowest = INT16_MAX;
  std::int32_t highest = INT16_MIN;
  for (std::size_t at = 0; at < lower_.size(); ++at) {
    const int t = static_cast<int>(at) + 1;
    lower_[at] = tin.TriangleMinZ(t);
    upper_[at] = tin.TriangleMaxZ(t);
    // A lower bound above the upper is filed under no stretch.
    if (lower_[at] > upper_[at]) continue;
    lowest = std::min<std::int32_t>(lowest, lower_[at]);
    highest = std::max<std::int32_t>(highest, TopStretch(lower_[at], upper_[at]));
  }
  // With starts_ left empty, Stretch finds nothing for any level.
  if (lowest > highest) return;
  lowest_ = lowest;
  const std::size_t stretches = static_cast<std::size_t>(highest - lowest) + 1;
  starts_.assign(stretches + 1, 0);
  // Both passes must visit the triangles in the same ascending order: the second fills the places
  // the first counted, and the ascending visits keep each stretch sorted for set_union.
  const auto forEachFiling = [&](auto&& file) {
    for (std::size_t at = 0; at < lower_.size(); ++at) {
      if (lower_[at] > upper_[at]) continue;
      for (std::int32_t m = lower_[at]; m <= TopStretch(lower_[at], upper_[at]); ++m) {
        file(static_cast<std::size_t>(m - lowest_), static_cast<std::int32_t>(at + 1));
      }
    }
  };
  // Each count goes one place up, so the running sum below turns starts_[k] into where stretch k
  // begins.
  forEachFiling([&](std::size_t k, std::int32_t) { ++starts_[k + 1]; });
  for (std::size_t k = 0; k < stretches; ++k) starts_[k + 1] += starts_[k];
  members_.resize(static_cast<std::size_t>(starts_.back()));
  // One write cursor per stretch, starting at its begin.
  std::vector<std::int32_t> next(starts_.begin(), starts_.end() - 1);
  forEachFiling(
      [&](std::size_t k, std::int32_t t) { members_[static_cast<std::size_t>(next[k]++)] = t; });
}

std::span<const std::int32_t> LevelIndex::Stretch(double m) const {
  const double stretches = starts_.empty() ? 0.0 : static_cast<double>(starts_.size() - 1);
  // A level that is not a number fails this test, as does one outside the filed stretches.
  if (!(m >= lowest_ && m < lowest_ + stretches)) return {};
  const auto k = static_cast<std::size_t>(m - lowest_);
  return std::span<const std::int32_t>(members_).subspan(
      static_cast<std::size_t>(starts_[k]), static_cast<std::size_t>(starts_[k + 1] - starts_[k]));
}
void LevelIndex::Candidates(double level, std::vector<std::int32_t>& out) const {
  out.clear();
  const double metre = std::floor(level);
  const std::span<const std::int32_t> above = Stretch(metre);
  if (metre == level) {
    // A whole level is also reached by triangles that end there.
    const std::span<const std::int32_t> below = Stretch(metre - 1);
    // Both stretches are ascending, so a triangle filed in both (bounds 3 and 5 at level 4) comes
    // out once.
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
