#include "commands/ContourBackup.h"

#include <filesystem>
#include <system_error>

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
  std::filesystem::copy_file(ContourFile(session), BackupFile(session),
                             std::filesystem::copy_options::overwrite_existing, error);
  // Without a backup there is nothing to restore; the run itself goes on.
  session.contoursReplaced = !error;
}

void RestoreContoursOfOpening(Session& session) {
  if (!session.contoursReplaced) return;
  session.contoursReplaced = false;
  std::error_code error;
  std::filesystem::rename(BackupFile(session), ContourFile(session), error);
}

}  // namespace varn
