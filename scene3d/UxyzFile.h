#pragma once
// Reading the coordinate triangle file back, for the 3D view and its DXF
// export.

#include <filesystem>
#include <optional>
#include <vector>

#include "terrain/UxyzRecord.h"

namespace varn {

// The ".uxyz" file beside the project, whatever the case of its extension.
std::optional<std::filesystem::path> FindUxyz(const std::filesystem::path& projectPath);

// Every whole record of the file in file order; a piece shorter than a
// record at the end (a file cut short) is left out. Throws
// std::runtime_error when the file cannot be read.
std::vector<UxyzRecord> ReadUxyz(const std::filesystem::path& path);

}  // namespace varn
