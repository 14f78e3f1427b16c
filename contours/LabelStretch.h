#pragma once
// Where the contour drawing may put the level's label on an index contour:
// stretches of the smoothed curve that begin each time the label spacing has
// been walked along it and last as long as the label's text.

#include <cstdint>

#include "contours/ContourSink.h"

namespace varn {

// The label's length along the contour: its character count times the text
// size. Methods 1 and 2 count the sign of negative levels; the dynamic spline
// counts from one character below 10.
double LabelGap(int method, double level, double textSize);

class LabelStretch {
 public:
  // `gap` is the length LabelGap gives.
  LabelStretch(double spacing, double gap) : spacing_(spacing), gap_(gap) {}

  // Every contour starts afresh at its first written point.
  void Restart(PlanPoint first);
  // The code of a written curve point: `code` as it is, or the label-stretch
  // code when the point lies in a stretch; `counted` says whether the
  // distance to this point counts towards the spacing.
  std::uint8_t Code(PlanPoint point, std::uint8_t code, bool counted);

 private:
  double spacing_;
  double gap_;
  double walked_ = 0;
  double gapStart_ = 0;
  bool armed_ = true;
  PlanPoint previous_;
};

}  // namespace varn
