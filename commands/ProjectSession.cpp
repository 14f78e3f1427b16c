#include "commands/ProjectSession.h"

#include <future>
#include <optional>
#include <string>
#include <system_error>

#include "base/FindFile.h"
#include "base/Paths.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "projectfile/ProjectOpen.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/AddedPointLog.h"
#include "terrain/StagedProjectPair.h"
#include "terrain/TriangleFile.h"
#include "terrain/TriangleFileJournal.h"

namespace varn {
namespace {

// Offers back what the added-point log holds that the project file lacks and
// the triangle file `ucg` still uses. A log with nothing to give is left over
// from a save cut short or from additions undone, and goes; without a
// triangle file to read it stays for a later open.
void OfferLoggedPoints(Session& session, const std::filesystem::path& log,
                       const std::filesystem::path& ucg, const TakeBackFunction& takeBack) {
  const std::vector<PointRecord> logged = ReadAddedPointLog(log);
  if (logged.empty()) return;
  std::vector<TriangleRecord> triangles;
  try {
    triangles = TriangleFile(ucg).ReadAll();
  } catch (const std::exception&) {
    return;
  }
  const std::vector<PointRecord> points = PointsToTakeBack(session.project, logged, triangles);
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
  SettleStagedPair(path);
  if (!CheckProjectPassword(path, port)) return false;
  // An edit a crash cut short is undone before the TIN is read, and the
  // triangle file is read on another core while the project file is; the
  // reading touches nothing the user interface may draw meanwhile.
  const std::optional<std::filesystem::path> ucg = FindExistingFile(WithExtension(path, ".ucg"));
  if (ucg) RollBackUnfinishedEdit(*ucg);
  std::future<TinStore::TriangleFileRead> triangles =
      std::async(std::launch::async | std::launch::deferred,
                 [&path] { return TinStore::ReadTriangleFile(path); });
  if (!OpenProjectData(path, session.project, session.contours, port)) return false;
  const std::filesystem::path log = AddedPointLogOf(path);
  if (ucg) OfferLoggedPoints(session, log, *ucg, takeBack);
  const TinLoadResult tin = session.tin.LoadTin(
      path, [&](std::string_view question) { return port.ConfirmDialog(question); },
      [&triangles] { return triangles.get(); });
  if (!tin.ok) {
    if (!tin.message.empty()) port.Message(tin.message);
    port.Message(TerrainMessage(Terrain::kTinNotLoaded));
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

namespace {

// `write` gets the added points and writes the project file with them.
template <typename Write>
bool SaveSessionWith(Session& session, Write write) {
  // The triangle file's edits become final before the project file that
  // matches them: an edit left open would be rolled back at the next open,
  // under a project file that no longer has what the old triangles name.
  session.tin.CommitEdits();
  const std::vector<PointRecord> added = AddedPoints(session);
  if (!write(std::span<const PointRecord>(added))) return false;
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

}  // namespace

bool SaveSessionProject(Session& session) {
  return SaveSessionWith(session, [&session](std::span<const PointRecord> added) {
    return SaveProject(session.projectPath, session.project, added, session.port);
  });
}

bool SaveSessionProjectWithBackup(Session& session) {
  return SaveSessionWith(session, [&session](std::span<const PointRecord> added) {
    return SaveProjectWithBackup(session.projectPath, session.project, added, session.port);
  });
}

}  // namespace varn
