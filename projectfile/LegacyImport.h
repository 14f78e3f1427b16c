#pragma once
// Projects of the family's older versions are a set of text files of one
// stem. Importing one fills the tables as a project file would; saving it
// afterwards makes it a current project.
//
// Read here: the display settings (".INI" with the ".PRJ" record), the
// points (".XYZ": "number X Y Z" per line) and the point symbols (".SEM":
// "point-number symbol-number layer" per line). The layers are the default
// ones. The other files of such a project have no layout known to this
// program and are left alone.

#include <filesystem>
#include <optional>
#include <string>

#include "port/InteractionPort.h"

namespace varn {

class Project;

// False, with the reason shown through the port, when the project cannot be
// imported; the tables are then in an unspecified but consistent state.
bool ImportLegacyProject(const std::filesystem::path& path, Project& project,
                         InteractionPort& port);

// Plan extents rounded outward to whole hundreds of metres; a project with
// no points (extents still at their start values) gets 0..1000.
void RoundLegacyLimits(Project& project);

}  // namespace varn
