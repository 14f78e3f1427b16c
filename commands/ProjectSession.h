#pragma once
// Opening and saving the session's project with its TIN, the same way for the
// editor and for the command-line tool.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "model/PointRecord.h"

namespace varn {

struct Session;

// The password gate, the project data and the triangles. A project whose TIN
// cannot be loaded is not opened: its reason, then "Üçgen Yüklenemedi !", are
// shown. False when nothing was opened.
// Points TIN edits added and no save stored (a crash, an exit without saving)
// are offered back first: `takeBack` is asked the question (the port's
// confirmation when none is given); taken back, they join the project's
// points and the project counts as changed.
using TakeBackFunction = std::function<bool(std::string_view question)>;
bool OpenProject(Session& session, const std::filesystem::path& path,
                 const TakeBackFunction& takeBack = {});

// The points TIN commands added since loading, which the project file gets
// after the project's own points.
std::vector<PointRecord> AddedPoints(const Session& session);

// Saves the open project, with the added points; on success clears the
// new-points flag and empties the log of added points.
bool SaveSessionProject(Session& session);
// The same through the backup-keeping writer (Ctrl+K).
bool SaveSessionProjectWithBackup(Session& session);

}  // namespace varn
