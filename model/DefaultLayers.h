#pragma once

#include <vector>

#include "model/LayerRecord.h"

namespace varn {

inline constexpr int kLayerCount = 100;

// The layers a project gets when it brings none of its own: "TABAKA1" to
// "TABAKA100", colours running down the 16-colour palette from white (15) to
// index 1 and round again, solid lines 0.1 thick.
std::vector<LayerRecord> DefaultLayers();

}  // namespace varn
