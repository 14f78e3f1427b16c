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
// previous file is then untouched.
void WriteProjectFile(const std::filesystem::path& path, Project& project,
                      std::span<const PointRecord> addedPoints, InteractionPort& port);

// Saves with " KAYDEDİLİYOR....." on the status bar; on success clears
// ProjectChanged. A failure is shown and returns false.
bool SaveProject(const std::filesystem::path& path, Project& project,
                 std::span<const PointRecord> addedPoints, InteractionPort& port);

// The backup-keeping writer: the previous ".kpd5" becomes ".~kpd5" (and the
// legacy ".ini" ".~ini") once the new file is complete; every image record is
// also written beside its image as ".eim". False when the file could not be
// written.
bool SaveProjectWithBackup(const std::filesystem::path& path, Project& project,
                           InteractionPort& port);

}  // namespace varn
