#pragma once
// Loading the project's point-symbol library when a project is opened, or
// when the symbol dialog loads another one.

#include <filesystem>
#include <string_view>

#include "port/InteractionPort.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

// Reads the library file (".SBI5"). Without one the library is empty and no
// symbol is drawn; a damaged one is reported and leaves the library empty.
SymbolLibrary LoadSymbolLibrary(const std::filesystem::path& file, InteractionPort& port);

// The same for `dataDirectory` + `name` + ".SBI5".
SymbolLibrary LoadSymbolLibrary(const std::filesystem::path& dataDirectory, std::string_view name,
                                InteractionPort& port);

}  // namespace varn
