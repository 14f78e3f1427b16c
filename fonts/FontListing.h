#pragma once
// Keeping the project's font list (font names mapped to numbers) in step with
// the fonts the manager has loaded. The list itself belongs to the project;
// these functions load the font and tell the caller which entry to append.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/FontMan.h"

namespace varn {

struct FontListEntry {
  std::string name{};  // the font file's name without directory and extension
  std::int16_t number = 0;
  bool operator==(const FontListEntry&) const = default;
};

// A font file the user chose: loaded and listed under its file name, unless
// `listed` already knows that name (then nothing is loaded) or the file is
// no font.
std::optional<FontListEntry> AddFontFile(TGCFontMan& manager, const std::filesystem::path& chosen,
                                         const std::function<bool(std::string_view)>& listed);

// The first ".fnt" file of `directory`, in name order, whose header carries
// `number`, loaded and listed under its file name. A candidate that then
// fails to load is passed over.
std::optional<FontListEntry> FindFontFile(TGCFontMan& manager,
                                          const std::filesystem::path& directory, int number);

}  // namespace varn
