#pragma once
// What the drawing of an opened project needs from the data directory: the
// vector fonts its texts name, and its line-type and symbol libraries.

#include <filesystem>

#include "graphics/DrawResources.h"
#include "model/Project.h"
#include "port/InteractionPort.h"

namespace varn {

// Loads "velka.fnt" (font 1), every font of the project's font list found
// as NAME.fnt in `dataDirectory`, the line-type library and the project's
// symbol library. Missing fonts fall back to font 1 when drawn; missing or
// damaged libraries are reported through `port` and leave lines plain and
// symbols out. False when the default font is missing, so no text can be
// drawn.
bool LoadDrawResources(DrawResources& resources, const Project& project,
                       const std::filesystem::path& dataDirectory, InteractionPort& port);

}  // namespace varn
