#pragma once

#include <filesystem>
#include <string>

#include "port/InteractionPort.h"
#include "projectfile/PasswordScramble.h"

namespace varn {

class Project;
struct ContourSettings;

// The password gate, before anything is loaded: true for a project without
// a password (or not a version-5 file) and after the right password was
// typed; false (with its message) when there is no such file, the dialog
// was cancelled or the file is no project.
bool CheckProjectPassword(const std::filesystem::path& path, InteractionPort& port,
                          const std::string& scrambleKey = kDefaultPasswordScrambleKey);

// Loads a project into the tables: a version-5 file (".kpd5", ".~kpd5") or
// an older project's text files, then the parameters of its contour file,
// and creates the empty undo and redo journals. False when it could not be
// loaded.
bool OpenProjectData(const std::filesystem::path& path, Project& project, ContourSettings& contours,
                     InteractionPort& port);

}  // namespace varn
