/*
 * Opens a project for unattended jobs. The take-back question is always answered yes, and an
 * InputClosed becomes an error line on stderr and a false result.
 */
#include <iostream>
#include <string>

#include "cli/Jobs.h"
#include "commands/ProjectSession.h"
#include "commands/Session.h"

namespace varn::cli {

bool TakeBackWithNote(std::string_view question) {
  std::cerr << "not: " << question << " -> E (varn-cli noktaları geri alır)\n";
  // Always yes, so the unsaved points are taken back and the TIN can load.
  return true;
}

bool OpenProjectForJob(Session& session, std::string_view path) {
  try {
    return OpenProject(session, std::string(path), TakeBackWithNote);
  } catch (const InputClosed& closed) {
    std::cerr << "error: " << closed.reason << '\n';
    return false;
  }
}

}  // namespace varn::cli
