#include "model/ViewRecord.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Numbers.h"

namespace varn {
namespace {

int ToPixel(double value) {
  const double rounded = RoundHalfEven(value);
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    throw std::range_error("pixel outside the 32-bit range");
  }
  return static_cast<int>(rounded);
}

}  // namespace

ScreenPoint WorldToScreen(const ViewRecord& view, double y, double x) {
  return {ToPixel((y - view.YMin) * view.Scale),
          ToPixel(view.ClientHeight - (x - view.XMin) * view.Scale)};
}

WorldPoint ScreenToWorld(const ViewRecord& view, double sx, double sy) {
  return {sx / view.Scale + view.YMin, (sy - view.ClientHeight) / -view.Scale + view.XMin};
}

void FitScale(ViewRecord& view, double textDisplayFactor) {
  view.Scale = view.ClientWidth / std::abs(view.YMax - view.YMin);
  const double vertical = view.ClientHeight / std::abs(view.XMax - view.XMin);
  if (vertical < view.Scale) view.Scale = vertical;
  view.TextScale = view.Scale * textDisplayFactor;
}

void FitFullView(ViewRecord& view, double textDisplayFactor) {
  view.XMin = view.FullXMin;
  view.XMax = view.FullXMax;
  view.YMin = view.FullYMin;
  view.YMax = view.FullYMax;
  FitScale(view, textDisplayFactor);
}

}  // namespace varn
