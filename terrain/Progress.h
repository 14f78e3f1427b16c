#pragma once

#include <cstdint>
#include <string>

#include "base/Numbers.h"
#include "port/Feedback.h"

namespace varn {

// How far a loop over `count` items has come after item i, in whole percent
// (rounded half to even).
inline int ProgressPercent(std::int64_t i, std::int64_t count) {
  if (count <= 0) return 100;
  return static_cast<int>(RoundToInt(static_cast<double>(i) * 100 / static_cast<double>(count)));
}

// The gauge's caption: "%" followed by the value.
inline std::string PercentCaption(int percent) {
  return "%" + std::to_string(percent);
}

// The step of a long loop before item i: true when Esc or the right button
// asks it to stop; otherwise the gauge is updated every `every` items.
inline bool StopOrReport(Feedback& feedback, int i, int count, int every) {
  if (feedback.CancelRequested()) return true;
  if (i % every == 0) {
    const int percent = ProgressPercent(i, count);
    feedback.ShowProgress(PercentCaption(percent), percent);
  }
  return false;
}

}  // namespace varn
