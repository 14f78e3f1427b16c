#include "commands/ProjectSession.h"

#include <string>
#include <system_error>

#include "base/FindFile.h"
#include "base/Paths.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "projectfile/ProjectOpen.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/AddedPointLog.h"
#include "terrain/TriangleFileJournal.h"

namespace varn {
namespace {

constexpr int kTinNotLoaded = 43;

// Offers back what the added-point log holds that the project file lacks. A
// log with nothing new is left over from a save cut short and goes.
void OfferLoggedPoints(Session& session, const std::filesystem::path& log,
                       const TakeBackFunction& takeBack) {
  const std::vector<PointRecord> points = PointsToTakeBack(session.project, ReadAddedPointLog(log));
  if (points.empty()) {
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    return;
  }
  const std::string question = TakeBackQuestion(points.size());
  if (takeBack ? takeBack(question) : session.port.ConfirmDialog(question)) {
    TakeBackPoints(session.project, points);
  }
}

}  // namespace

bool OpenProject(Session& session, const std::filesystem::path& path,
                 const TakeBackFunction& takeBack) {
  InteractionPort& port = session.port;
  session.tin.Close();
  session.fence.Clear();
  session.selection.Clear();
  session.contoursReplaced = false;
  session.projectPath.clear();
  session.tin.AddedPointLog.clear();
  if (!CheckProjectPassword(path, port)) return false;
  if (!OpenProjectData(path, session.project, session.contours, port)) return false;
  // An edit a crash cut short is undone before the TIN is read.
  if (const auto ucg = FindExistingFile(WithExtension(path, ".ucg"))) RollBackUnfinishedEdit(*ucg);
  const std::filesystem::path log = AddedPointLogOf(path);
  OfferLoggedPoints(session, log, takeBack);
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
  session.tin.AddedPointLog = log;
  session.tin.JournalEdits();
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
  // The triangle file's edits become final before the project file that
  // matches them: an edit left open would be rolled back at the next open,
  // under a project file that no longer has what the old triangles name.
  session.tin.CommitEdits();
  const std::vector<PointRecord> added = AddedPoints(session);
  if (!SaveProject(session.projectPath, session.project, added, session.port)) return false;
  session.tin.NewPointsAdded = false;
  // The project file holds the added points now. Saved under another name,
  // the triangle file and its log stay with the old one.
  if (session.tin.AddedPointLog == AddedPointLogOf(session.projectPath)) {
    std::error_code ignored;
    std::filesystem::remove(session.tin.AddedPointLog, ignored);
  }
  // The saved project owns the new contours; discarding later must not bring back older ones.
  session.contoursReplaced = false;
  return true;
}

}  // namespace varn
