/*
 * LabelGap sizes a label as characters times text size. LabelStretch sums the distance between
 * counted points; once the spacing is reached, it codes points as label stretch until the gap has
 * been walked past where the stretch began, then starts counting afresh.
 */
#include "contours/LabelStretch.h"

#include <cmath>

#include "base/Numbers.h"
#include "contours/ContourFile.h"

namespace varn {
namespace {

constexpr int kDynamicSpline = 4;

}  // namespace

double LabelGap(int method, double level, double textSize) {
  int characters = 0;
  if (method == kDynamicSpline) {
    characters = level < 10 ? 1 : level < 100 ? 2 : level < 1000 ? 3 : 4;
    // A fraction above 0.1 adds two characters: 123.5 gives 3 + 2 = 5, so five text sizes.
    if (level - Trunc(level) > 0.1) characters += 2;
  } else {
    const double size = std::fabs(level);
    characters = size < 100 ? 2 : size < 1000 ? 3 : 4;
    if (size - Trunc(size) > 0.1) characters += 2;
    if (level < 0) characters += 1;
  }
  return characters * textSize;
}

void LabelStretch::Restart(PlanPoint first) {
  walked_ = 0;
  gapStart_ = 0;
  armed_ = true;
  previous_ = first;
}

std::uint8_t LabelStretch::Code(PlanPoint point, std::uint8_t code, bool counted) {
  if (counted) {
    const double dx = point.x - previous_.x;
    const double dy = point.y - previous_.y;
    walked_ += std::sqrt(dx * dx + dy * dy);
    if (walked_ >= spacing_) {
      code = ContourItem::LabelStretch;
      if (armed_) {
        gapStart_ = walked_;
        armed_ = false;
      }
      if (walked_ - gapStart_ >= gap_) {
        walked_ = 0;
        gapStart_ = 0;
        armed_ = true;
      }
    }
  }
  // Taken even for an uncounted point, so the next distance starts from it.
  previous_ = point;
  return code;
}

}  // namespace varn
