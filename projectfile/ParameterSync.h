#pragma once
// Where the parameter block meets other sections of the project file: the
// active layer must name an existing layer, the project directory is where
// the file was opened from, and the sheet-index header repeats the ellipsoid
// choice and the central meridian of the block.

#include <array>
#include <cstdint>
#include <filesystem>

namespace varn {

class Project;

// After the layers are read: the active layer within them, the project
// directory, and the repairs of blocks written by older versions.
void AfterLayers(Project& project, const std::filesystem::path& projectFile);

// Takes the ellipsoid choice (stored negated) and the central meridian from
// the sheet-index header into the parameter block.
void ApplySheetHeader(Project& project);

// The sheet-index header as written: its sheet count follows the records;
// the backup-keeping save also writes the ellipsoid choice, negated.
std::array<std::uint8_t, 22> SheetHeaderForWriting(const Project& project, bool withEllipsoid);

}  // namespace varn
