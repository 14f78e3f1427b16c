#pragma once
// The coordinate grid: dotted lines every tenth of the drawing scale in
// metres (100 m at 1:1000), across the project's limits, with their
// coordinates written at the window's edges.

#include "graphics/DrawRequest.h"

namespace varn {

// The grid over the full limits of the view, or nothing when its lines
// would be closer than 20 pixels.
void DrawGrid(DrawRequest& request);

}  // namespace varn
