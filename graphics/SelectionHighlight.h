#pragma once
// The selection over the finished picture: every selected entity drawn
// again in the selection colour, and the count in the progress area.

#include "graphics/DrawRequest.h"

namespace varn {

// "Seçilen:" with the number of selected entities, or nothing when none is.
void ShowSelectionCount(DrawRequest& request);

// Selected lines, elements, region outlines and image frames along their
// shape, points, texts and symbols as a small square on their position; in
// the selection colour and width, copy mode.
void DrawSelection(DrawRequest& request);

}  // namespace varn
