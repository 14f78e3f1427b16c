#include "commands/ContourBackup.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "commands/Session.h"

namespace varn {
namespace {

std::filesystem::path ContourFile(const Session& session) {
  return WithExtension(session.projectPath, ".MUN5");
}

std::filesystem::path BackupFile(const Session& session) {
  return WithExtension(session.projectPath, ".~UN");
}

}  // namespace

void BackUpContoursBeforeRun(Session& session) {
  if (session.contoursReplaced || session.projectPath.empty()) return;
  std::error_code error;
  if (!std::filesystem::exists(ContourFile(session), error)) return;
  // The backup replaces an older one whole or not at all, so a full disk
  // cannot leave it cut short. Without a backup there is nothing to restore;
  // the run itself goes on.
  try {
    session.contoursReplaced =
        WriteFileAtomically(BackupFile(session), ReadWholeFile(ContourFile(session)));
  } catch (const std::runtime_error&) {
    session.contoursReplaced = false;
  }
}

void RestoreContoursOfOpening(Session& session) {
  if (!session.contoursReplaced) return;
  session.contoursReplaced = false;
  std::error_code error;
  std::filesystem::rename(BackupFile(session), ContourFile(session), error);
}

}  // namespace varn
