#pragma once
// A new project made from points, written as the rest of the program expects
// to find it: the project file and, beside it, the triangle file of its
// network.

#include <filesystem>

#include "base/Binary.h"
#include "port/InteractionPort.h"

namespace varn {

class Project;

// Throws TriangulationError when `kpd5` does not name a project file, so that
// nothing is made for a name the program could not open later.
void RequireProjectExtension(const std::filesystem::path& kpd5);

// Writes the triangle file (".ucg" beside `kpd5`) and then the project file,
// each through a temporary file renamed into place. Should the project file
// fail, the new triangle file is removed again, so that it is never read with
// the points of another project. Throws TriangulationError naming the file
// that could not be written.
void WriteTriangulatedProject(const std::filesystem::path& kpd5, Project& project,
                              const Bytes& triangleFile, InteractionPort& port);

}  // namespace varn
