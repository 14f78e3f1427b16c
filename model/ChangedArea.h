#pragma once
// The part of the plan that edits changed, for a window to redraw that much
// of its picture rather than all of it.

#include "model/WorldBox.h"

namespace varn {

struct ChangedArea {
  // Every place the edits touched: the corners of the figures changed, and
  // the points whose mark or labels changed.
  WorldBox area;
  // Those points alone. Their labels reach out of the area, so the redraw
  // reaches as far around them; a figure changes no pixel beyond its corners.
  WorldBox labels;
};

}  // namespace varn
