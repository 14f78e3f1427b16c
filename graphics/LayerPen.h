#pragma once
// Everything drawn for an entity takes its layer's colour and pen width.
// Entities of one layer usually follow each other in the tables, so the pen
// is changed only when the layer differs from the previous entity's.

#include "canvas/Canvas.h"
#include "model/LayerRecord.h"
#include "model/Project.h"

namespace varn {

class LayerPen {
 public:
  // `layers` is the project whose layer table the entities refer to;
  // `showThickness` is the "Kalınlıkları göster" switch.
  LayerPen(Canvas& canvas, const Project& layers, bool showThickness)
      : canvas_(canvas), layers_(layers), showThickness_(showThickness) {}

  // The layer's record when it is switched on, with the canvas pen set to
  // its colour and width; none when it is off or has no record.
  const LayerRecord* Select(int layer);

 private:
  Canvas& canvas_;
  const Project& layers_;
  bool showThickness_;
  int current_ = 0;
};

// The layer's record when it is switched on; none when it is off or the
// layer number has no record.
const LayerRecord* LayerIfOn(const Project& project, int layer);

}  // namespace varn
