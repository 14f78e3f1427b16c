#pragma once

#include "model/Project.h"

namespace varn {

// The point that a line, symbol or region refers to by point-table index;
// none for an index the table does not hold, so a damaged reference skips
// its entity instead of ending the redraw.
inline const PointRecord* PointAt(const Project& project, int index) {
  if (index < 1 || index > project.PointTable.Capacity()) return nullptr;
  return &project.PointTable.Slot(index);
}

}  // namespace varn
