/*
 * Loads font files and names the entries for the project's font list. AddFontFile asks the
 * caller's predicate about the file name before loading, so a name already listed costs no file
 * read. FindFontFile scans a directory's font files in sorted order, reads only each header's
 * identity, and fully loads the first match that succeeds. Both end in LoadListed, which names the
 * entry after the file, not the header's font name.
 */
#include "fonts/FontListing.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "base/Paths.h"
#include "fonts/FontFormat.h"

namespace varn {
namespace {

std::optional<FontListEntry> LoadListed(TGCFontMan& manager, const std::filesystem::path& path) {
  const TGCFont* font = manager.LoadFont(path);
  if (font == nullptr) return std::nullopt;
  // For a file named "Roman.FNT" the entry is "Roman"; the number comes from the loaded header.
  return FontListEntry{path.stem().string(), font->header.number};
}

// The ".fnt" files, extension in any case, sorted so the choice does not
// depend on the order the directory lists them in.
std::vector<std::filesystem::path> FontFilesIn(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  // With the error_code overload, a missing directory gives an empty list instead of an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (entry.is_regular_file(error) && UpperExtension(entry.path()) == ".FNT") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::optional<FontListEntry> AddFontFile(TGCFontMan& manager, const std::filesystem::path& chosen,
                                         const std::function<bool(std::string_view)>& listed) {
  // Only the file stem is compared, so the same name chosen from another directory is refused as
  // well.
  if (listed(chosen.stem().string())) return std::nullopt;
  return LoadListed(manager, chosen);
}

std::optional<FontListEntry> FindFontFile(TGCFontMan& manager,
                                          const std::filesystem::path& directory, int number) {
  for (const std::filesystem::path& path : FontFilesIn(directory)) {
    const std::optional<FontIdentity> identity = ReadFontIdentity(path);
    // Only the identity prefix is read here; a file whose header matches but fails to load in full
    // is skipped, and the scan goes on.
    if (!identity || identity->number != number) continue;
    if (std::optional<FontListEntry> entry = LoadListed(manager, path)) return entry;
  }
  return std::nullopt;
}

}  // namespace varn
