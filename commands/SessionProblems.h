#pragma once
// The invariant checkers over a whole session: the project's references,
// the selection and the terrain model's structure. The scripted test
// sessions run them after every command, and so do debug builds of the
// program, which print what they find on stderr.

#include <string>
#include <vector>

namespace varn {

struct Session;

// Empty for a sound session; otherwise one sentence per problem.
std::vector<std::string> SessionProblems(const Session& session);

}  // namespace varn
