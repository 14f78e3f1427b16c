#pragma once
// Raster images (scanned sheets, orthophotos) under the plan.

#include "graphics/DrawRequest.h"

namespace varn {

// Each image of the project whose rectangle meets the view, stretched into
// its pixels: copied over what lies below in the images' cover mode,
// otherwise mixed with it (AND on a light background, XOR on black). Only a
// canvas that paints into a picture can show images; other canvases get
// none. An image that cannot be read is named on the prompt line with
// " Hatalı Resim !" once and skipped; the redraw goes on. An image whose
// record asks for a frame also gets its outline, in the selection colour.
void DrawImages(DrawRequest& request);

}  // namespace varn
