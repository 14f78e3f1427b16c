#pragma once

#include <filesystem>
#include <span>

#include "base/Binary.h"
#include "model/PointRecord.h"
#include "port/InteractionPort.h"

namespace varn {

class Project;

// How a project file is written. The plain writer saves the points the TIN
// editor added after the project's own; the backup-keeping writer saves the
// project's own points only, reports each section it cannot write and goes
// on with the next.
struct ProjectWriteOptions {
  std::span<const PointRecord> addedPoints;
  bool keepBackup = false;
};

// The file's bytes. With keepBackup, a section that fails is reported through
// `port` and written empty; otherwise the failure propagates.
Bytes EncodeProjectFile(Project& project, const ProjectWriteOptions& options,
                        InteractionPort& port);

// The plain writer: writes the whole file through a temporary file renamed
// over the old one. Throws std::runtime_error when it cannot be written; the
// previous file is then untouched. A project read from a damaged file keeps
// the file it overwrites the first time as ".~kpd5" and is told which
// sections the new file lacks.
void WriteProjectFile(const std::filesystem::path& path, Project& project,
                      std::span<const PointRecord> addedPoints, InteractionPort& port);

// Saves with " KAYDEDİLİYOR....." on the status bar; on success clears
// ProjectChanged. A failure is shown and returns false.
bool SaveProject(const std::filesystem::path& path, Project& project,
                 std::span<const PointRecord> addedPoints, InteractionPort& port);

// The backup-keeping writer: a copy of the previous ".kpd5" becomes ".~kpd5",
// then the new file replaces the old one in one rename (and the legacy ".ini"
// becomes ".~ini"); every image record is also written beside its image as
// ".eim". False when the file could not be written; the project file is then
// as it was.
bool SaveProjectWithBackup(const std::filesystem::path& path, Project& project,
                           std::span<const PointRecord> addedPoints, InteractionPort& port);

}  // namespace varn
