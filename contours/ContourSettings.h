#pragma once

#include <cstdint>

namespace varn {

// The contour parameters of a session. Start and end levels come from each
// TIN that is loaded; interval, label spacing, index step and label size are
// the user's; the stored values are those of the contour file on disk.
struct ContourSettings {
  double StartLevel = 0;
  double EndLevel = 0;
  double ContourInterval = 1.0;
  double LabelSpacing = 100.0;
  std::int32_t LabelEvery = 1;
  double LabelTextSize = 2.0;
  double StoredInterval = 0;
  std::int32_t ContourMethod = 0;
  std::int32_t StoredMethod = 0;
  double CurrentLevel = 0;

  bool RangeStale = true;          // elevations changed since the range was taken
  bool ContoursAvailable = false;  // a contour file was written or read
  bool ControlLinesOn = false;     // the 2D views show control lines, which a run refuses
};

}  // namespace varn
