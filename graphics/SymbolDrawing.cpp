/*
 * Hands the symbol library and entities to the symbols module with a callback that sets the pen to
 * each layer's colour and width, with thickness shown only when switched on.
 */
#include "graphics/SymbolDrawing.h"

#include "graphics/DrawSettings.h"
#include "graphics/PenWidth.h"
#include "symbols/DrawSymbols.h"

namespace varn {

void DrawSymbols(DrawRequest& request, const Project& entities) {
  const bool showThickness = Shown(request, ProjectParameters::kShowLineThickness);
  Canvas& canvas = request.canvas;
  DrawSymbols(canvas, request.view, request.resources.symbols, entities,
              [&](const LayerRecord& layer) {
                canvas.SetPen(layer.colour, PenWidthOf(layer.thickness, showThickness));
              });
}

}  // namespace varn
