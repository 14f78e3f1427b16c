#pragma once
// Projects travel between Windows, where file names ignore case, and Linux,
// where they do not: a triangle file written there as "PROJE.UCG" must still
// be found beside "PROJE.kpd5". Only the extension is matched loosely; the
// rest of the name is the user's own and is taken as given.

#include <filesystem>
#include <optional>

namespace varn {

// The existing regular file at `path`, its extension (".ucg" in
// "proje.ucg") compared without regard to ASCII case. The exact spelling
// wins; among other spellings the first in name order, so the choice does
// not depend on the order in which the directory lists its entries.
std::optional<std::filesystem::path> FindExistingFile(const std::filesystem::path& path);

}  // namespace varn
