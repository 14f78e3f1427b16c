#pragma once
// Which triangles a level can cut, found without testing every triangle: for
// every whole metre m, the numbers of the triangles whose whole-metre bounds
// hold the stretch from m to m + 1, in ascending order. Built once per run,
// while the bounds stay as they are.

#include <cstdint>
#include <span>
#include <vector>

namespace varn {

class TinStore;

class LevelIndex {
 public:
  explicit LevelIndex(const TinStore& tin);

  // The triangles whose lower bound is at most `level` and whose upper bound
  // is at least `level`, in ascending order, into `out` (replaced).
  void Candidates(double level, std::vector<std::int32_t>& out) const;

 private:
  // The triangles of the stretch from m to m + 1; a triangle whose bounds are
  // equal counts as holding the stretch above them.
  std::span<const std::int32_t> Stretch(double m) const;

  std::vector<std::int16_t> lower_;  // bounds by triangle number - 1
  std::vector<std::int16_t> upper_;
  std::int32_t lowest_ = 0;  // the whole metre of the first stretch
  // All stretches in one array: stretch k holds members_[starts_[k]] up to
  // members_[starts_[k + 1]], so a run allocates twice, not once per metre.
  std::vector<std::int32_t> starts_;
  std::vector<std::int32_t> members_;
};

}  // namespace varn
