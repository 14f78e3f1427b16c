/*
 * Collects every problem of the session into one list: the project's own problems first, then the
 * selection's, then the TIN's structural ones, each prefixed "TIN: ".
 */
#include "commands/SessionProblems.h"

#include "commands/Session.h"
#include "model/ProjectProblems.h"

namespace varn {

std::vector<std::string> SessionProblems(const Session& session) {
  std::vector<std::string> problems = ProjectProblems(session.project);
  for (std::string& problem : SelectionProblems(session.project, session.selection)) {
    problems.push_back(std::move(problem));
  }
  for (const std::string& problem : session.tin.Validate()) problems.push_back("TIN: " + problem);
  return problems;
}

}  // namespace varn
