#pragma once
// Invariant checkers, run by the scripted test sessions after every command
// and by debug builds of the program: every reference between the tables
// names a record that is there. A command that forgets to renumber a
// reference after deleting a point shows here at once instead of in a
// damaged drawing much later.

#include <string>
#include <vector>

#include "model/Project.h"
#include "model/SelectionList.h"

namespace varn {

// One sentence per broken reference: a line end, a symbol's point, a region
// vertex or a building row naming no point, a survey row naming no traverse
// or triangulation point. Empty for a sound project.
std::vector<std::string> ProjectProblems(const Project& project);

// One sentence per selection entry that names no live record of its kind.
std::vector<std::string> SelectionProblems(const Project& project, const SelectionList& selection);

}  // namespace varn
