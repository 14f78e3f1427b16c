#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "port/InteractionPort.h"

namespace varn {

class Project;

// Reads a project file into `project`, whose tables are emptied first.
// Problems are shown through the port: a damaged section gives the error
// report, a missing image file its repair dialog. False when the file cannot
// be used (its limits, parameters, layers or points are broken); a damage
// further on leaves what was read before it, and true.
bool ReadProjectFile(const std::filesystem::path& path, Project& project, InteractionPort& port);

// Reads a project that is only drawn beside the open one: nothing is asked
// and its images are left as they are; what the reader has to say about the
// file is appended to `report` for the caller to show. False as above.
bool ReadProjectQuietly(const std::filesystem::path& path, Project& project,
                        std::vector<std::string>& report);

// The report for a file that could not be read completely from the section
// at `position` (in file order) on.
std::string ReadErrorReport(std::size_t position);

}  // namespace varn
