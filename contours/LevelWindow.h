#pragma once
// A stretch of the levels a run steps through: from one level on, each the
// one before plus the interval, accumulated with its rounding exactly as the
// run accumulates them, while they stay at or below the end and still rise.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace varn {

// How a run steps from level to level.
struct LevelStep {
  double interval = 0;
  double end = 0;
};

class LevelWindow {
 public:
  // `first` always belongs to the window, whatever the step; at most `limit`
  // levels follow from it.
  LevelWindow(double first, LevelStep step, std::size_t limit);

  std::size_t size() const { return levels_.size(); }
  double operator[](std::size_t k) const { return levels_[k]; }

  // How many levels lie below `z`, and how many at or below it. Called for
  // every triangle of a run, so kept where the compiler can inline them.
  std::size_t CountBelow(double z) const {
    return Count(z, [](double level, double value) { return level < value; });
  }
  std::size_t CountAtOrBelow(double z) const {
    return Count(z, [](double level, double value) { return level <= value; });
  }

 private:
  // Nearly every guess from the interval is right or one off; a window whose
  // levels drifted from it further than this is searched instead.
  static constexpr int kGuessSteps = 2;

  template <class Below>
  std::size_t Count(double z, Below below) const {
    const std::size_t n = levels_.size();
    // Levels up to the whole number of intervals from the first lie below z
    // as the interval goes; truncation is cheaper than rounding up.
    const double intervals = (z - levels_.front()) * inverseInterval_;
    std::size_t k = n;
    if (!(intervals >= 0)) {
      k = 0;
    } else if (intervals < static_cast<double>(n)) {
      k = static_cast<std::size_t>(intervals) + 1;
    }
    for (int step = 0; step <= kGuessSteps; ++step) {
      if (k > 0 && !below(levels_[k - 1], z)) {
        --k;
      } else if (k < n && below(levels_[k], z)) {
        ++k;
      } else {
        return k;
      }
    }
    return static_cast<std::size_t>(
        std::partition_point(levels_.begin(), levels_.end(),
                             [&](double level) { return below(level, z); }) -
        levels_.begin());
  }

  std::vector<double> levels_;
  double inverseInterval_ = 0;  // for a first guess only; the levels decide
};

}  // namespace varn
