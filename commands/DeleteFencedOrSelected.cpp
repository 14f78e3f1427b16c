/*
 * Deletes, as one undo group, every drawn entity that is selected or lies inside the fence, taking
 * the kinds in the order of kSteps. DeleteFencedOrSelected skips a step when its group has no
 * records or nothing of it is drawn. It also skips a step when a selection exists but holds none
 * of that group. Each step's run function tests each entity with Chosen, which joins the drawn
 * test with FencedOrSelectedAt. Indices are visited last to first, or for points handed to
 * DeletePoints as a list, because a deletion moves later records down. The selection is then
 * cleared and all windows are redrawn.
 */
#include "commands/DeleteFencedOrSelected.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/DeletePoints.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Selection.h"
#include "model/SelectionShapes.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "messages/Catalogues.h"
#include "model/EntityTables.h"
#include "model/EntityVisibility.h"

namespace varn {
namespace {

// With no fence or no points the answer is no. In the fence's Inside mode every point must lie in
// the fence; any other mode needs only one, so a line with one end in and one out counts there but
// not for Inside.
bool InsideFence(const Fence& fence, const std::vector<WorldPoint>& points) {
  if (!fence.Defined() || points.empty()) return false;
  const auto inside = [&](const WorldPoint& p) { return FenceContains(fence, p.x, p.y); };
  if (fence.Mode == FenceMode::Inside) return std::ranges::all_of(points, inside);
  return std::ranges::any_of(points, inside);
}

// These kinds are judged by their whole path, not by one anchor position.
bool Extended(EntityKind kind) {
  return kind == EntityKind::Line || kind == EntityKind::StraightLine ||
         kind == EntityKind::PolylineSegment || kind == EntityKind::Region;
}

// When this is true the selection alone decides for the kind, and the fence is ignored.
bool GroupSelected(const Session& session, EntityKind kind) {
  return session.selection.CountOf(GroupOf(kind)) > 0;
}

// A step of the deletion: its caption, the selection group it serves, its work.
struct Step {
  const char* caption;
  SelectionGroup group;
  // It reads the session's fence and selection, so both must stay as they are until every step has
  // run.
  void (*run)(Session&);
};

// Only what is drawn goes: a hidden kind is out of the user's sight.
bool Chosen(const Session& session, EntityKind kind, int index) {
  return EntityDrawn(session.project, kind, index) && FencedOrSelectedAt(session, kind, index);
}

void DeleteChosen(Session& session, EntityKind kind) {
  // Descending, so deleting entity i leaves indices 1 to i-1, still to visit, where they were.
  for (int i = EntityCount(session.project, kind); i >= 1; --i) {
    if (Chosen(session, kind, i)) DeleteEntity(session, kind, i);
  }
}

// A polyline is a header record followed by its vertex records, so the start of each entity is
// found first; a header at 5 with 3 vertex records puts the next start at 5 + 1 + 3 = 9.
void DeleteElements(Session& session) {
  const Table<ElementRecord>& elements = session.project.ElementTable;
  std::vector<int> starts;
  for (int i = 1; i <= elements.Count();) {
    starts.push_back(i);
    const ElementRecord& e = elements.Load(i);
    i += e.kind == ElementRecord::kPolylineHeader ? 1 + PolylineVertexRecords(e) : 1;
  }
  // Starts are visited last first, so removing a polyline with its vertices shifts only records
  // already visited.
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    const EntityKind kind = ElementEntityKind(elements.Load(*it));
    if (Chosen(session, kind, *it)) DeleteEntity(session, kind, *it);
  }
}

// Points are gathered in ascending order and deleted as one list; DeletePoints renumbers the later
// entries as each point and its dependents go.
void DeleteChosenPoints(Session& session) {
  std::vector<int> points;
  for (int i = 1; i <= session.project.PointTable.Count(); ++i) {
    if (Chosen(session, EntityKind::Point, i)) points.push_back(i);
  }
  DeletePoints(session, std::move(points));
}

template <EntityKind kKind>
void DeleteChosenSurvey(Session& session) {
  for (int i = EntityCount(session.project, kKind); i >= 1; --i) {
    if (!Chosen(session, kKind, i)) continue;
    // The false leaves undo grouping to the group DeleteFencedOrSelected has open.
    if (kKind == EntityKind::TraversePoint) DeleteTraversePoint(session, i, false);
    if (kKind == EntityKind::TriangulationPoint) DeleteTriangulationPoint(session, i, false);
  }
}

template <EntityKind kKind>
void DeleteChosenOf(Session& session) {
  DeleteChosen(session, kKind);
}

// The array order is the order of deletion and of the progress captions.
const Step kSteps[] = {
    {"Elemanlar", SelectionGroup::Elements, DeleteElements},
    {"Noktalar ", SelectionGroup::Points, DeleteChosenPoints},
    {"Poligon Noktaları", SelectionGroup::TraversePoints,
     DeleteChosenSurvey<EntityKind::TraversePoint>},
    {"Nirengi Noktaları", SelectionGroup::TriangulationPoints,
     DeleteChosenSurvey<EntityKind::TriangulationPoint>},
    {"Hatlar", SelectionGroup::Lines, DeleteChosenOf<EntityKind::Line>},
    {"Yazılar...", SelectionGroup::Texts, DeleteChosenOf<EntityKind::Text>},
    {"Kapalı Bölgeler", SelectionGroup::Regions, DeleteChosenOf<EntityKind::Region>},
    {"Semboller", SelectionGroup::Symbols, DeleteChosenOf<EntityKind::Symbol>},
    {"Resimler", SelectionGroup::Images, DeleteChosenOf<EntityKind::Image>},
};

bool GroupExists(const Project& project, SelectionGroup group) {
  switch (group) {
    case SelectionGroup::Points:
      return project.PointTable.Count() > 0;
    case SelectionGroup::TraversePoints:
      return project.TraverseTable.Count() > 0;
    case SelectionGroup::TriangulationPoints:
      return project.TriangulationTable.Count() > 0;
    case SelectionGroup::Symbols:
      return project.SymbolTable.Count() > 0;
    case SelectionGroup::Texts:
      return project.TextTable.Count() > 0;
    case SelectionGroup::Lines:
      return project.LineTable.Count() > 0;
    case SelectionGroup::Regions:
      return project.RegionTable.Count() > 0;
    case SelectionGroup::Images:
      return project.ImageTable.Count() > 0;
    case SelectionGroup::Elements:
      return project.ElementTable.Count() > 0;
  }
  return false;
}

// Whether anything of the group is drawn; the steps of hidden groups are not
// even announced.
bool GroupDrawn(const Project& project, SelectionGroup group) {
  const auto drawn = [&](EntityKind kind) { return KindDrawn(project.Parameters, kind); };
  switch (group) {
    case SelectionGroup::Points:
      return drawn(EntityKind::Point);
    case SelectionGroup::TraversePoints:
      return drawn(EntityKind::TraversePoint);
    case SelectionGroup::TriangulationPoints:
      return drawn(EntityKind::TriangulationPoint);
    case SelectionGroup::Symbols:
      return drawn(EntityKind::Symbol);
    case SelectionGroup::Texts:
      return drawn(EntityKind::Text);
    case SelectionGroup::Lines:
      return drawn(EntityKind::Line);
    case SelectionGroup::Images:
      return drawn(EntityKind::Image);
    case SelectionGroup::Regions:
      // Regions are tested one by one, so the group counts as drawn as soon as one region is.
      for (int i = 1; i <= project.RegionTable.Count(); ++i) {
        if (EntityDrawn(project, EntityKind::Region, i)) return true;
      }
      return false;
    case SelectionGroup::Elements:
      // The Elements group spans several element kinds; any one of them drawn is enough.
      return drawn(EntityKind::StraightLine) || drawn(EntityKind::Circle) ||
             drawn(EntityKind::Arc) || drawn(EntityKind::PolylineSegment) ||
             drawn(EntityKind::Clothoid);
  }
  return false;
}

}  // namespace

// An index without a shape is never chosen. Kinds that are not extended go to FencedOrSelected
// with their anchor position. Extended kinds use the selection by id when their group has entries,
// otherwise InsideFence on their path.
bool FencedOrSelectedAt(const Session& session, EntityKind kind, int index) {
  const Project& project = session.project;
  const std::optional<EntityShape> shape = ShapeOf(project, kind, index);
  if (!shape) return false;
  const int id = EntityId(project, kind, index);
  if (!Extended(kind)) return FencedOrSelected(session, kind, id, shape->anchor.x, shape->anchor.y);
  if (GroupSelected(session, kind)) return session.selection.ContainsId(kind, id);
  return InsideFence(session.fence, shape->path);
}

void DeleteFencedOrSelected(Session& session) {
  // With neither a fence nor a selection there is nothing to delete, and no dialog is shown.
  if (!session.fence.Defined() && session.selection.Empty()) return;
  if (session.project.Parameters.Flag(ProjectParameters::kConfirmEnabled) &&
      !ConfirmDialog(session,
                     "Çit içindeki veya Seçilen bilgiler tamamen silinecek !\n"
                     "Devam etmek istiyormusunuz ?")) {
    return;
  }
  // Read once before the steps: with a selection, a group without selected entries is passed over
  // even where the fence covers it.
  const bool selected = !session.selection.Empty();
  // Each step's deletions land in this group; DeletePoints sees a fence or selected points here
  // and so opens no group of its own.
  OpenUndoGroup(session);
  for (const Step& step : kSteps) {
    if (!GroupExists(session.project, step.group) || !GroupDrawn(session.project, step.group)) {
      continue;
    }
    if (selected && session.selection.CountOf(step.group) == 0) continue;
    ShowProgressText(session,
                     std::string(step.caption) + std::string(CadMessage(Cad::kDeletingWait)));
    step.run(session);
  }
  CloseUndoGroup(session);
  session.port.HideProgress();
  // Cleared only after all steps, since Chosen reads the selection during each of them.
  session.selection.Clear();
  // Entities are not erased one by one; the windows are drawn afresh instead.
  WriteEdCommand(session, "ALLREDRAW");
}

}  // namespace varn
