#pragma once

#include "model/Project.h"

namespace varn {

// Whether entities on this layer are drawn and found. A layer is switched off
// by negating its record's number; a layer number without a record cannot be
// switched on, so its entities count as off.
inline bool LayerIsOn(const Project& project, int layer) {
  if (layer < 1 || layer > project.LayerTable.Count()) return false;
  return project.LayerTable.Load(layer).number > 0;
}

}  // namespace varn
