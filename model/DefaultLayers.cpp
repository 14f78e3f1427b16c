/*
 * Builds the hundred default layers, numbered from 1.
 */
#include "model/DefaultLayers.h"

#include <string>

#include "model/Palette.h"

namespace varn {

std::vector<LayerRecord> DefaultLayers() {
  std::vector<LayerRecord> layers(kLayerCount);
  for (int k = 1; k <= kLayerCount; ++k) {
    LayerRecord& layer = layers[k - 1];
    layer.number = static_cast<std::int16_t>(k);
    layer.name = "TABAKA" + std::to_string(k);
    // k = 1 gives palette index 15, k = 15 gives 1, and k = 16 wraps back to 15.
    layer.colour = kPalette16[15 - (k - 1) % 15];
    layer.lineType = 0;
    layer.thickness = 0.1f;
  }
  return layers;
}

}  // namespace varn
