// A cell library (.cel): converted as the symbol dialog imports it; what it
// gives must be a symbol library that survives its own file form unchanged,
// and every symbol is drawn as the palette's picture and on the map.

#include <cstdlib>

#include "fuzz/FuzzHarness.h"
#include "model/ViewRecord.h"
#include "symbols/CellLibrary.h"
#include "symbols/DrawSymbols.h"
#include "symbols/SymbolLibraryFormat.h"
#include "symbols/SymbolPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn;
  const CellLibraryImport result = DecodeCellLibrary(fuzz::Input(data, size));
  // A file that gives nothing must say why.
  if (!result.library && result.problem.empty()) std::abort();
  if (!result.library) return 0;
  const SymbolLibrary& library = *result.library;
  const Bytes file = EncodeSymbolLibrary(library);
  const auto again = DecodeSymbolLibrary(file);
  if (!again || EncodeSymbolLibrary(*again) != file) std::abort();
  fuzz::NullCanvas canvas(64, 48);
  ViewRecord view;
  view.Limits() = {.XMax = 10, .YMax = 10, .FullXMax = 10, .FullYMax = 10};
  view.InUse = 1;
  view.ClientWidth = canvas.Width();
  view.ClientHeight = canvas.Height();
  FitFullView(view, 1.0);
  for (int position = 1; position <= library.SymbolCount(); ++position) {
    DrawSymbolPicture(canvas, library, position);
    DrawSymbol(canvas, view, library, position, {.x = 5, .y = 5}, 0);
  }
  return 0;
}
