#pragma once
// The drawing resources loaded once at start-up from the data directory and
// shared by every window: the vector fonts and, beside them, the line-type
// and point-symbol libraries.

#include "fonts/FontMan.h"
#include "graphics/RasterImageCache.h"
#include "symbols/LineTypeLibrary.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

// The style new texts get on the parameters dialog ("Italik", "Merkezi"),
// which labels drawn by the program (contour elevations) follow as well.
struct TextDefaults {
  bool italic = false;
  bool centred = false;
};

struct DrawResources {
  TGCFontMan fonts;
  TextDefaults textDefaults;
  LineTypeLibrary lineTypes;
  SymbolLibrary symbols;
  RasterImageCache images;
};

}  // namespace varn
