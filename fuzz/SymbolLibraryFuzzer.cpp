// A point-symbol library (.SBI5): loaded as a project's library is, then
// every symbol drawn as the symbol dialog's picture and on the map, turned
// and scaled.

#include <sstream>

#include "base/ArithmeticError.h"
#include "commands/ScriptPort.h"
#include "fuzz/FuzzHarness.h"
#include "model/ViewRecord.h"
#include "symbols/DrawSymbols.h"
#include "symbols/LoadSymbolLibrary.h"
#include "symbols/SymbolPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn;
  const std::filesystem::path path = fuzz::Scratch() / "FUZZ.SBI5";
  fuzz::WriteBytes(path, fuzz::Input(data, size));
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  const SymbolLibrary library = LoadSymbolLibrary(path, port);
  fuzz::NullCanvas canvas(64, 48);
  ViewRecord view;
  view.Limits() = {.XMax = 10, .YMax = 10, .FullXMax = 10, .FullYMax = 10};
  view.InUse = 1;
  view.ClientWidth = canvas.Width();
  view.ClientHeight = canvas.Height();
  FitFullView(view, 1.0);
  for (int position = 1; position <= library.SymbolCount() + 1; ++position) {
    DrawSymbolPicture(canvas, library, position);
    // A symbol whose strokes leave the pixel range ends its drawing, as the
    // redraw's guard ends the step; anything else thrown is a fault.
    try {
      DrawSymbol(canvas, view, library, position, {.x = 5, .y = 5}, 0);
      DrawSymbol(canvas, view, library, position,
                 {.x = 4, .y = 6, .scaleX = 3, .scaleY = -2, .angle = 1}, 0);
    } catch (const ArithmeticError&) {
    }
  }
  return 0;
}
