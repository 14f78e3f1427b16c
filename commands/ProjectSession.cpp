#include "commands/ProjectSession.h"

#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "projectfile/ProjectOpen.h"
#include "projectfile/ProjectWriter.h"

namespace varn {
namespace {

constexpr int kTinNotLoaded = 43;

}  // namespace

bool OpenProject(Session& session, const std::filesystem::path& path) {
  InteractionPort& port = session.port;
  session.tin.Close();
  session.fence.Clear();
  session.selection.Clear();
  session.contoursReplaced = false;
  session.projectPath.clear();
  if (!CheckProjectPassword(path, port)) return false;
  if (!OpenProjectData(path, session.project, session.contours, port)) return false;
  const TinLoadResult tin = session.tin.LoadTin(
      path, [&](std::string_view question) { return port.ConfirmDialog(question); });
  if (!tin.ok) {
    if (!tin.message.empty()) port.Message(tin.message);
    port.Message(TerrainMessage(kTinNotLoaded));
    session.project.ProjectOpen = false;
    return false;
  }
  session.contours.StartLevel = tin.startLevel;
  session.contours.CurrentLevel = tin.startLevel;
  session.contours.EndLevel = tin.endLevel;
  session.tin.TinChanged = false;
  session.command.SavedPrompt.clear();
  session.projectPath = path;
  session.journals.ResetFor(path);
  return true;
}

std::vector<PointRecord> AddedPoints(const Session& session) {
  const TinStore& tin = session.tin;
  std::vector<PointRecord> points;
  for (int i = tin.TinPointCount - tin.AddedPointCount + 1; i <= tin.TinPointCount; ++i) {
    points.push_back(session.project.PointTable.Slot(i));
  }
  return points;
}

bool SaveSessionProject(Session& session) {
  const std::vector<PointRecord> added = AddedPoints(session);
  if (!SaveProject(session.projectPath, session.project, added, session.port)) return false;
  session.tin.NewPointsAdded = false;
  // The saved project owns the new contours; discarding later must not bring back older ones.
  session.contoursReplaced = false;
  return true;
}

}  // namespace varn
