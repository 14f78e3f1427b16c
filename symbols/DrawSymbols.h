#pragma once
// Point symbols on the map. Symbols are sized in world units, so they grow
// and shrink with the view.

#include <functional>

#include "canvas/Canvas.h"
#include "model/LayerRecord.h"
#include "model/Project.h"
#include "model/ViewRecord.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

struct SymbolPlacement {
  double x = 0;  // insertion point, northing
  double y = 0;  // easting
  double scaleX = 1;
  double scaleY = 1;
  double angle = 0;  // radians; a quarter turn takes a stroke towards north to east
};

// Symbol `position` (1-based in the library) at `placement`, with the
// canvas's pen; pixels take `colour`. A scale of 0 or less counts as 1.
void DrawSymbol(Canvas& canvas, const ViewRecord& view, const SymbolLibrary& library, int position,
                const SymbolPlacement& placement, Colour colour);

// The symbols step of a redraw: every symbol of the project in table order
// whose layer is on, whose symbol the library holds and whose insertion point
// lies strictly inside the view's clip window. `usePenOf` sets the pen of a
// layer; it is called when the layer changes from one symbol to the next.
void DrawSymbols(Canvas& canvas, const ViewRecord& view, const SymbolLibrary& library,
                 const Project& project, const std::function<void(const LayerRecord&)>& usePenOf);

}  // namespace varn
