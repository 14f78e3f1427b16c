#pragma once
// The drawing resources loaded once at start-up from the data directory and
// shared by every window: the vector fonts and, beside them, the line-type
// and point-symbol libraries.

#include "fonts/FontMan.h"
#include "graphics/RasterImageCache.h"
#include "symbols/LineTypeLibrary.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

struct DrawResources {
  TGCFontMan fonts;
  LineTypeLibrary lineTypes;
  SymbolLibrary symbols;
  RasterImageCache images;
};

}  // namespace varn
