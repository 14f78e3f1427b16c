#include <iostream>
#include <string>

#include "cli/Jobs.h"
#include "commands/ProjectSession.h"
#include "commands/Session.h"

namespace varn::cli {

bool OpenProjectForJob(Session& session, std::string_view path) {
  try {
    return OpenProject(session, std::string(path));
  } catch (const InputClosed& closed) {
    std::cerr << "error: " << closed.reason << '\n';
    return false;
  }
}

}  // namespace varn::cli
