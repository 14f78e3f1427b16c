#pragma once
// Opening and saving the session's project with its TIN, the same way for the
// editor and for the command-line tool.

#include <filesystem>
#include <vector>

#include "model/PointRecord.h"

namespace varn {

struct Session;

// The password gate, the project data and the triangles. A project whose TIN
// cannot be loaded is not opened: its reason, then "Üçgen Yüklenemedi !", are
// shown. False when nothing was opened.
bool OpenProject(Session& session, const std::filesystem::path& path);

// The points TIN commands added since loading, which the project file gets
// after the project's own points.
std::vector<PointRecord> AddedPoints(const Session& session);

// Saves the open project, with the added points; clears the new-points flag
// on success.
bool SaveSessionProject(Session& session);

}  // namespace varn
