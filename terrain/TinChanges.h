#pragma once
// What the TIN edits since the windows last showed them have changed, so that
// a window redraws that part of the plan rather than all of it.

#include "model/ChangedArea.h"

namespace varn {

// The area holds every triangle written, where it lay before and after, with
// the triangles around every changed point; the labels the old and new places
// of points changed, added or taken away.
struct TinChanges : ChangedArea {
  // The change reaches beyond any box the store can tell: the point table
  // changed shape under the corners, a survey record followed a point, or a
  // line, symbol, region or building row hangs on a changed point.
  bool wholePlan = false;
};

}  // namespace varn
