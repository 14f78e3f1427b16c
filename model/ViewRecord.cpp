/*
 * Maps world positions to pixels and back, with the easting y along the screen and the northing x
 * measured up from the client's bottom edge, and fits a view's scale to its extents.
 */
#include "model/ViewRecord.h"

#include <cmath>

#include "base/Numbers.h"

namespace varn {

ScreenPoint WorldToScreen(const ViewRecord& view, double y, double x) {
  return {RoundToPixel((y - view.YMin) * view.Scale),
          RoundToPixel(view.ClientHeight - (x - view.XMin) * view.Scale)};
}

WorldPoint ScreenToWorld(const ViewRecord& view, double sx, double sy) {
  return {sx / view.Scale + view.YMin, (sy - view.ClientHeight) / -view.Scale + view.XMin};
}

void FitScale(ViewRecord& view, double textDisplayFactor) {
  view.Scale = view.ClientWidth / std::abs(view.YMax - view.YMin);
  const double vertical = view.ClientHeight / std::abs(view.XMax - view.XMin);
  // E.g. 800×600 pixels over 400×100 units gives 2 across and 6 up, so Scale is 2.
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
