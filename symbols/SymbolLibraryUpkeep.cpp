/*
 * Edits the library in place; an empty slot is a symbol whose lastInstruction is below 0, and
 * AddSymbolSlot and DropEmptyTail both rely on that. New slots get an empty range starting just
 * past the existing instructions. Appending copies each foreign symbol's instructions and rebuilds
 * its range. Descriptions and names are cut to whole UTF-8 characters.
 */
#include "symbols/SymbolLibraryUpkeep.h"

#include <algorithm>
#include <cctype>

namespace varn {
namespace {

constexpr float kSlotExtent = 5;
constexpr std::size_t kLibraryNameCapacity = 8;

bool LastIsEmpty(const SymbolLibrary& library) {
  return !library.symbols.empty() && library.symbols.back().lastInstruction < 0;
}

// Whole characters only: a Turkish letter is two bytes here.
std::string CutCharacters(std::string_view text, std::size_t capacity) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) start no character, so the cut falls before a lead byte; e.g.
    // capacity 2 on "aşb" keeps "aş".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == capacity) return std::string(text.substr(0, i));
    ++characters;
  }
  return std::string(text);
}

}  // namespace

bool AddSymbolSlot(SymbolLibrary& library) {
  if (LastIsEmpty(library)) return false;
  SymbolItem slot;
  // The number follows the new count; a slot added after 4 symbols is number 5, described "S5".
  slot.number = static_cast<std::int16_t>(library.symbols.size() + 1);
  slot.description = "S" + std::to_string(slot.number);
  slot.minA = -kSlotExtent;
  slot.minB = -kSlotExtent;
  slot.maxA = kSlotExtent;
  slot.maxB = kSlotExtent;
  // The empty range starts right after the existing instructions.
  slot.firstInstruction = static_cast<std::int32_t>(library.instructions.size() + 1);
  slot.lastInstruction = -1;
  library.symbols.push_back(std::move(slot));
  return true;
}

bool RenameSymbol(SymbolLibrary& library, int position, std::string_view description) {
  if (position < 1 || position > library.SymbolCount()) return false;
  library.symbols[static_cast<std::size_t>(position - 1)].description =
      CutCharacters(description, SymbolItem::kDescriptionCapacity);
  return true;
}

void DropEmptyTail(SymbolLibrary& library) {
  while (LastIsEmpty(library)) library.symbols.pop_back();
}

void AppendLibrary(SymbolLibrary& library, const SymbolLibrary& other) {
  library.symbols.reserve(library.symbols.size() + other.symbols.size());
  library.instructions.reserve(library.instructions.size() + other.instructions.size());
  for (int position = 1; position <= other.SymbolCount(); ++position) {
    SymbolItem item = other.symbols[static_cast<std::size_t>(position - 1)];
    const auto own = other.InstructionsOf(position);
    // Ranges are rebuilt from the span InstructionsOf returns. A symbol whose range in other is
    // out of bounds therefore arrives empty (last -1). E.g. with 10 present instructions and 3
    // own, first becomes 11 and last becomes 2.
    item.firstInstruction = static_cast<std::int32_t>(library.instructions.size() + 1);
    item.lastInstruction = static_cast<std::int32_t>(own.size()) - 1;
    library.instructions.insert(library.instructions.end(), own.begin(), own.end());
    library.symbols.push_back(std::move(item));
  }
}

std::string LibraryNameFromFile(const std::filesystem::path& file) {
  std::string name = file.stem().string();
  // toupper works byte by byte; the cut that follows still keeps whole characters.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return CutCharacters(name, kLibraryNameCapacity);
}

}  // namespace varn
