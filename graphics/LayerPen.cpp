/*
 * Resolves a layer number to its record when the layer is on; LayerPen uses this to change the
 * canvas pen only when the selected layer differs from the last one it set.
 */
#include "graphics/LayerPen.h"

#include "graphics/PenWidth.h"
#include "model/LayerSwitch.h"

namespace varn {

const LayerRecord* LayerIfOn(const Project& project, int layer) {
  if (!LayerIsOn(project, layer)) return nullptr;
  return &project.LayerTable.Load(layer);
}

const LayerRecord* LayerPen::Select(int layer) {
  const LayerRecord* record = LayerIfOn(layers_, layer);
  // current_ starts at 0, so the first switched-on layer other than 0 sets the pen, while layer 0
  // returns its record without setting it.
  if (record == nullptr || layer == current_) return record;
  canvas_.SetPen(record->colour, PenWidthOf(record->thickness, showThickness_));
  current_ = layer;
  return record;
}

}  // namespace varn
