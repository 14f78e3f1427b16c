/*
 * Walks the reference project's texts once, checking each distinct font number against the open
 * project's font list and appending what FindFontFile finds for a missing one.
 */
#include "graphics/ReferenceFonts.h"

#include <algorithm>
#include <set>

#include "fonts/FontListing.h"
#include "model/Project.h"

namespace varn {

void FindReferenceFonts(const Project& reference, Project& open, TGCFontMan& fonts,
                        const std::filesystem::path& directory) {
  std::set<int> looked;
  for (const std::optional<TextRecord>& text : reference.TextTable.Records()) {
    // Empty slots and fonts 0 and 1 are skipped; the set limits each number to one lookup.
    if (!text || text->font < 2 || !looked.insert(text->font).second) continue;
    const bool listed = std::ranges::any_of(
        open.FontTable, [&](const FontEntry& entry) { return entry.id == text->font; });
    if (listed) continue;
    if (const std::optional<FontListEntry> found = FindFontFile(fonts, directory, text->font)) {
      open.FontTable.push_back(FontEntry{found->number, found->name});
    }
  }
}

}  // namespace varn
