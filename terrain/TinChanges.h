#pragma once
// What the TIN edits since the windows last showed them have changed, so that
// a window redraws that part of the plan rather than all of it.

#include "model/WorldBox.h"

namespace varn {

struct TinChanges {
  // Every triangle written, where it lay before and after, with the triangles
  // around every changed point and the old and new places of those points.
  WorldBox area;
  // The change reaches beyond any box the store can tell: the point table
  // changed shape under the corners, a survey record followed a point, or a
  // line, symbol, region or building row hangs on a changed point.
  bool wholePlan = false;
};

}  // namespace varn
