#pragma once
// Edits of the point-symbol library in memory, as the symbol dialog makes
// them: empty slots to draw into later, new descriptions, the symbols of
// another library appended, and the library name a chosen file gives.

#include <filesystem>
#include <string>
#include <string_view>

#include "symbols/SymbolLibrary.h"

namespace varn {

// A slot without instructions at the end, unless the last symbol already is
// one. True when a slot was added: number = the new count, description "S"
// and that number, extent (-5, -5, 5, 5).
bool AddSymbolSlot(SymbolLibrary& library);

// The description of symbol `position` (1-based), cut to its 20 characters.
// False for a position outside the library.
bool RenameSymbol(SymbolLibrary& library, int position, std::string_view description);

// Drops the symbols without instructions at the end, as saving does.
void DropEmptyTail(SymbolLibrary& library);

// The symbols of `other` after those of `library`, each with its own
// instructions copied behind the present ones. Numbers and descriptions stay.
void AppendLibrary(SymbolLibrary& library, const SymbolLibrary& other);

// The library name a chosen file gives: its name without directory and
// extension, in upper case, cut to 8 characters.
std::string LibraryNameFromFile(const std::filesystem::path& file);

}  // namespace varn
