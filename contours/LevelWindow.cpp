/*
 * Lists the window's levels by repeated addition, as the run adds them, stopping at the limit,
 * past the end, or at a level that no longer rises.
 */
#include "contours/LevelWindow.h"

namespace varn {

LevelWindow::LevelWindow(double first, LevelStep step, std::size_t limit) {
  levels_.push_back(first);
  for (double level = first + step.interval;
       levels_.size() < limit && level <= step.end && level > levels_.back();
       level += step.interval) {
    levels_.push_back(level);
  }
  if (levels_.size() > 1) inverseInterval_ = 1.0 / step.interval;
}

}  // namespace varn
