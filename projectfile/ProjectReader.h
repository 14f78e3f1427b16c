#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "port/InteractionPort.h"

namespace varn {

class Project;

// Reads a project file into `project`, whose tables are emptied first.
// Problems are shown through the port: a damaged section gives the error
// report, a missing image file its repair dialog. False when the file cannot
// be used (its limits, parameters, layers or points are broken); a damage
// further on leaves what was read before it, and true.
bool ReadProjectFile(const std::filesystem::path& path, Project& project, InteractionPort& port);

// The report for a file that could not be read completely from the section
// at `position` (in file order) on.
std::string ReadErrorReport(std::size_t position);

}  // namespace varn
