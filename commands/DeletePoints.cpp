#include "commands/DeletePoints.h"

#include <algorithm>
#include <optional>

#include "commands/PointsUnderTin.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "model/EntityTables.h"
#include "terrain/RemoveTinVertex.h"

namespace varn {
namespace {

// Opens an undo group for the lifetime of the guard when asked to.
class UndoGroupGuard {
 public:
  UndoGroupGuard(Session& session, bool open) : session_(session), open_(open) {
    if (open_) OpenUndoGroup(session_);
  }
  ~UndoGroupGuard() {
    if (open_) CloseUndoGroup(session_);
  }
  UndoGroupGuard(const UndoGroupGuard&) = delete;
  UndoGroupGuard& operator=(const UndoGroupGuard&) = delete;

 private:
  Session& session_;
  bool open_;
};

// Deletes, from the last to the first so that indices still to visit stay
// put, every entity of the kind for which `dependsOn` says yes.
template <class Pred>
void DeleteWhere(Session& session, EntityKind kind, const Pred& dependsOn) {
  for (int i = EntityCount(session.project, kind); i >= 1; --i) {
    if (dependsOn(i)) DeleteEntity(session, kind, i);
  }
}

void DeletePointCascade(Session& session, int p) {
  const Project& project = session.project;
  DeleteWhere(session, EntityKind::Line, [&](int i) {
    const LineRecord& line = project.LineTable.Load(i);
    return line.start == p || line.end == p;
  });
  DeleteWhere(session, EntityKind::Symbol,
              [&](int i) { return project.SymbolTable.Load(i).point == p; });
  DeleteWhere(session, kBuildingRowKind, [&](int i) {
    return LoadLE<std::int32_t>(project.BuildingRsTable.Load(i).bytes.data()) == p;
  });
  DeleteWhere(session, EntityKind::Region, [&](int i) {
    const auto& region = project.RegionTable.Load(i);
    return region && std::ranges::find(region->vertices, p) != region->vertices.end();
  });
  // The TIN lets go of the point first, so that no triangle is ever left
  // on a point the project no longer has.
  if (p <= session.tin.TinPointCount) RemoveTinVertex(session.tin, session.project, p);
  DeleteEntity(session, EntityKind::Point, p);
}

// The slot of the TIN's own copy of survey point i, when the TIN has one: its
// name maps to a point number and i is the first record with that name.
int NamedSlotOf(Session& session, EntityKind kind, int i) {
  TinStore& tin = session.tin;
  if (!tin.NamedPointsUsed) return 0;
  const Table<SurveyPointRecord>& table = kind == EntityKind::TraversePoint
                                              ? session.project.TraverseTable
                                              : session.project.TriangulationTable;
  const std::optional<std::int32_t> number = tin.NamedPointNumber(table.Load(i).name);
  if (!number) return 0;
  const std::optional<int> first = kind == EntityKind::TraversePoint
                                       ? tin.TraverseIndexOfNumber(*number)
                                       : tin.TriangulationIndexOfNumber(*number);
  if (first != i) return 0;
  const int slot = tin.SlotOfPointNumber(*number);
  return slot > session.project.PointTable.Count() ? slot : 0;
}

void DeleteSurveyPoint(Session& session, EntityKind kind, std::uint8_t code, int i, bool bracket) {
  Project& project = session.project;
  if (i < 1 || i > EntityCount(project, kind)) return;
  project.ProjectChanged = true;
  const UndoGroupGuard group(session, bracket && !session.fence.Defined());
  for (int r = 1; r <= project.RsTable.Count(); ++r) {
    const RsRecord& row = project.RsTable.Load(r);
    if (row.Kind() == code && LoadLE<std::int32_t>(row.bytes.data() + 1) == i) {
      DeleteEntity(session, kRsRowKind, r);
      break;
    }
  }
  if (const int slot = NamedSlotOf(session, kind, i)) {
    RemoveTinVertex(session.tin, project, slot);
    session.tin.RemoveOwnPoint(slot);
  }
  DeleteEntity(session, kind, i);
}

}  // namespace

void DeleteEntity(Session& session, EntityKind kind, int index) {
  RecordUndo(session, JournalOp::Deleted, kind, index);
  RemoveEntityUnderTin(session, kind, index);
  session.project.ProjectChanged = true;
}

void DeletePoints(Session& session, std::vector<int> points) {
  session.project.ProjectChanged = true;
  const bool callerBrackets =
      session.fence.Defined() || session.selection.CountOf(SelectionGroup::Points) > 0;
  const UndoGroupGuard group(session, !callerBrackets);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int p = points[k];
    if (p < 1 || p > session.project.PointTable.Count()) continue;
    DeletePointCascade(session, p);
    for (std::size_t later = k + 1; later < points.size(); ++later) {
      // A point listed twice is gone after its first turn; left as it is,
      // the index would now name the next point.
      if (points[later] == p) points[later] = 0;
      if (points[later] > p) --points[later];
    }
  }
}

void DeleteTraversePoint(Session& session, int i, bool bracket) {
  DeleteSurveyPoint(session, EntityKind::TraversePoint, kRsTraverseCode, i, bracket);
}

void DeleteTriangulationPoint(Session& session, int i, bool bracket) {
  DeleteSurveyPoint(session, EntityKind::TriangulationPoint, kRsTriangulationCode, i, bracket);
}

}  // namespace varn
