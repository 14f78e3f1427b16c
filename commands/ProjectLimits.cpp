/*
 * Gathers extents of the project's data into LimitsBox values, rounds them into project limits,
 * and deletes whatever lies outside a box. ForEachElevatedPoint is the shared walk over points,
 * traverse and triangulation points, and element vertices. ElementStarts and ElementPoints decode
 * the element table, where a polyline spans a header record and its vertex records.
 * DeleteOutsideLimits sets the fence to the box and then deletes, inside one undo group, points,
 * traverse points, triangulation points, texts and elements, in that order.
 */
#include "commands/ProjectLimits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "commands/DeletePoints.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "messages/Catalogues.h"
#include "model/EntityTables.h"
#include "model/ViewRecord.h"

namespace varn {
namespace {

// Progress is shown only at indices that are multiples of this, e.g. 100, 200, 300.
constexpr int kProgressEvery = 100;
constexpr char kTriangulationLabel[] = "NİRENGİ";

struct Point3 {
  double x, y, z;
};

// The points of the element starting at `start` that limits count; none for
// clothoids and for stray vertex records.
std::vector<Point3> ElementPoints(const Table<ElementRecord>& elements, int start) {
  // A line gives both ends and a circle or arc only its first point. Each polyline vertex record
  // gives two points, and the list is then cut to the header's x: with x = 3 and two vertex
  // records, four points are cut to three, and a negative x keeps none.
  const ElementRecord& e = elements.Load(start);
  const auto second = [](const ElementRecord& r) {
    return Point3{r.shape.Get(ElementRecord::kX2), r.shape.Get(ElementRecord::kY2),
                  r.shape.Get(ElementRecord::kZ2)};
  };
  switch (e.kind) {
    case ElementRecord::kLine:
      return {{e.x, e.y, e.z}, second(e)};
    case ElementRecord::kCircle:
    case ElementRecord::kArc:
      return {{e.x, e.y, e.z}};
    case ElementRecord::kPolylineHeader: {
      std::vector<Point3> points;
      // Clamped so that a header claiming more vertex records than remain never reads past the
      // table's end.
      const int last = std::min(elements.Count(), start + PolylineVertexRecords(e));
      for (int i = start + 1; i <= last; ++i) {
        points.push_back({elements.Load(i).x, elements.Load(i).y, elements.Load(i).z});
        points.push_back(second(elements.Load(i)));
      }
      points.resize(std::min(points.size(), static_cast<std::size_t>(std::max(0.0, e.x))));
      return points;
    }
    default:
      return {};
  }
}

// First records of the elements, polylines counted once.
std::vector<int> ElementStarts(const Table<ElementRecord>& elements) {
  std::vector<int> starts;
  // A header jumps past its vertex records. Any other record, including a vertex record without a
  // header, counts as a start of its own and yields no points.
  for (int i = 1; i <= elements.Count();) {
    starts.push_back(i);
    const ElementRecord& e = elements.Load(i);
    i += e.kind == ElementRecord::kPolylineHeader ? 1 + PolylineVertexRecords(e) : 1;
  }
  return starts;
}

// Min/max only. FindProjectLimits treats a box whose xMin still equals the default as "nothing
// found".
void WidenPlan(LimitsBox& box, double x, double y) {
  box.xMin = std::min(box.xMin, x);
  box.xMax = std::max(box.xMax, x);
  box.yMin = std::min(box.yMin, y);
  box.yMax = std::max(box.yMax, y);
}

void Widen(LimitsBox& box, double x, double y, double z) {
  WidenPlan(box, x, y);
  box.zMin = std::min(box.zMin, z);
  box.zMax = std::max(box.zMax, z);
}

// Every point with an elevation that limits count, in table order; the
// overview's search leaves the polylines out.
enum class Polylines { Counted, Skipped };
template <class Visit>
void ForEachElevatedPoint(const Project& project, const Visit& visit,
                          Polylines polylines = Polylines::Counted) {
  // Order of the walk: point table, traverse, triangulation, then elements.
  for (const PointRecord& p : project.PointTable.Records()) visit(p.x, p.y, p.z);
  for (const auto* table : {&project.TraverseTable, &project.TriangulationTable}) {
    for (const SurveyPointRecord& p : table->Records()) visit(p.x, p.y, p.z);
  }
  for (const int start : ElementStarts(project.ElementTable)) {
    if (polylines == Polylines::Skipped &&
        project.ElementTable.Load(start).kind == ElementRecord::kPolylineHeader) {
      continue;
    }
    for (const Point3& p : ElementPoints(project.ElementTable, start)) visit(p.x, p.y, p.z);
  }
}

// Whole hundreds toward zero, as the family's limits are kept.
double TruncateToHundreds(double value) {
  // Truncation goes toward zero: 1234.5 gives 1200, and -1234.5 gives -1200.
  return std::trunc(value / 100) * 100;
}

struct Limits {
  // Keeps tests the plan against the fence and the elevation against the box's z range, both ends
  // inclusive.
  const Session& session;
  const LimitsBox& box;
  bool Keeps(double x, double y, double z) const {
    return FenceContains(session.fence, x, y) && z >= box.zMin && z <= box.zMax;
  }
};

void ShowCount(Session& session, std::string_view label, int index, int count) {
  if (index % kProgressEvery != 0) return;
  ShowPrompt(session, std::string(label) + " " + std::string(CadMessage(Cad::kDeletingWait)) +
                          std::to_string(index) + "/" + std::to_string(count));
}

void DeleteOutsidePoints(Session& session, const Limits& limits) {
  // `i` stays put after a deletion, because the next record is expected to move into that index;
  // Count() is re-read on every pass.
  for (int i = 1; i <= session.project.PointTable.Count();) {
    ShowCount(session, CadMessage(Cad::kPointWord), i, session.project.PointTable.Count());
    const PointRecord& p = session.project.PointTable.Load(i);
    if (limits.Keeps(p.x, p.y, p.z)) {
      ++i;
    } else {
      DeletePoints(session, {i});
    }
  }
}

void DeleteOutsideSurvey(Session& session, const Limits& limits, EntityKind kind,
                         std::string_view label) {
  const Table<SurveyPointRecord>& table = kind == EntityKind::TraversePoint
                                              ? session.project.TraverseTable
                                              : session.project.TriangulationTable;
  for (int i = 1; i <= table.Count();) {
    ShowCount(session, label, i, table.Count());
    const SurveyPointRecord& p = table.Load(i);
    if (limits.Keeps(p.x, p.y, p.z)) {
      ++i;
    } else if (kind == EntityKind::TraversePoint) {
      DeleteTraversePoint(session, i, false);
    } else {
      DeleteTriangulationPoint(session, i, false);
    }
  }
}

void DeleteOutsideTexts(Session& session) {
  // Empty text slots are kept, and texts are judged in plan only, with no elevation test.
  const Table<std::optional<TextRecord>>& texts = session.project.TextTable;
  for (int i = 1; i <= texts.Count();) {
    ShowCount(session, CadMessage(Cad::kTextsWord), i, texts.Count());
    // Cancelling stops here or in the element loop only; the point and survey loops run to the
    // end.
    if (CancelRequested(session)) return;
    const std::optional<TextRecord>& text = texts.Load(i);
    if (!text || FenceContains(session.fence, text->x, text->y)) {
      ++i;
    } else {
      DeleteEntity(session, EntityKind::Text, i);
    }
  }
}

void DeleteOutsideElements(Session& session, const Limits& limits) {
  const Table<ElementRecord>& elements = session.project.ElementTable;
  std::vector<int> marked;
  for (const int start : ElementStarts(elements)) {
    ShowCount(session, CadMessage(Cad::kElementsWord), start, elements.Count());
    // Cancelling stops the marking, but elements already marked are still deleted below.
    if (CancelRequested(session)) break;
    const std::vector<Point3> points = ElementPoints(elements, start);
    // One point outside removes the whole element; an element without points is never marked.
    if (std::ranges::any_of(points,
                            [&](const Point3& p) { return !limits.Keeps(p.x, p.y, p.z); })) {
      marked.push_back(start);
    }
  }
  // From the last to the first, so that the marked indices still hold.
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
    DeleteEntity(session, ElementEntityKind(elements.Load(*it)), *it);
  }
}

}  // namespace

// Images and texts widen the plan only; elevations come only from points and element vertices.
LimitsBox ComputeDataExtents(const Project& project) {
  LimitsBox box;
  for (const ImageRecord& image : project.ImageTable.Records()) {
    const ImageExtent e = image.Extent();
    WidenPlan(box, e.xMin, e.yMin);
    WidenPlan(box, e.xMax, e.yMax);
  }
  ForEachElevatedPoint(project, [&](double x, double y, double z) { Widen(box, x, y, z); });
  for (const auto& text : project.TextTable.Records()) {
    if (text) WidenPlan(box, text->x, text->y);
  }
  return box;
}

LimitsBox OverviewExtents(const Project& project) {
  LimitsBox box;
  // Polylines, images and texts are all left out here.
  ForEachElevatedPoint(project, [&](double x, double y, double z) { Widen(box, x, y, z); },
                       Polylines::Skipped);
  return box;
}

LimitsBox RoundOverviewLimits(const LimitsBox& found) {
  LimitsBox box = found;
  // A negative value is shifted down a hundred before truncating, so each side moves outward.
  // Lower: 1234 gives 1200 and -1234 gives -1300. Upper: 1234 gives 1300, and an exact 1200 gives
  // 1300.
  const auto lower = [](double v) { return TruncateToHundreds(v < 0 ? v - 100 : v); };
  const auto upper = [](double v) { return TruncateToHundreds(v + 100); };
  box.xMin = lower(found.xMin);
  box.yMin = lower(found.yMin);
  box.xMax = upper(found.xMax);
  box.yMax = upper(found.yMax);
  return box;
}

LimitsChange FindProjectLimits(Session& session) {
  const LimitsBox found = OverviewExtents(session.project);
  ProjectLimits& limits = session.project.Limits;
  // An xMin still at the default means no point was found, so the plan is left alone.
  if (found.xMin != LimitsBox{}.xMin) {
    const LimitsBox rounded = RoundOverviewLimits(found);
    const LimitsBox stored = ProjectLimitsBox(limits);
    if (rounded.xMin != stored.xMin || rounded.xMax != stored.xMax ||
        rounded.yMin != stored.yMin || rounded.yMax != stored.yMax) {
      // `rounded` carries the found z range, so this also writes ZMin and ZMax.
      ApplyProjectLimits(limits, rounded);
      return LimitsChange::Plan;
    }
  }
  // Once any elevation was found this returns Elevation, even when ZMin and ZMax were already
  // equal to it.
  if (found.zMin == LimitsBox{}.zMin) return LimitsChange::None;
  limits.ZMin = found.zMin;
  limits.ZMax = found.zMax;
  return LimitsChange::Elevation;
}

// The plan is the view's own rectangle. z comes from points inside it, edges included, and stays
// at the default when none lie inside.
LimitsBox VisibleExtents(const Project& project, const ViewRecord& view) {
  LimitsBox box;
  box.xMin = view.XMin;
  box.xMax = view.XMax;
  box.yMin = view.YMin;
  box.yMax = view.YMax;
  ForEachElevatedPoint(project, [&](double x, double y, double z) {
    if (x < view.XMin || x > view.XMax || y < view.YMin || y > view.YMax) return;
    box.zMin = std::min(box.zMin, z);
    box.zMax = std::max(box.zMax, z);
  });
  return box;
}

std::variant<LimitsBox, Cad> ReadLimitFields(const std::array<std::string, 6>& fields) {
  std::array<double, 6> v{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> value = ParseReal(fields[i]);
    if (!value) return Cad::kBadValue;
    v[i] = *value;
  }
  // The fields are minimum Y, X, Z and then maximum Y, X, Z; the box takes x, y and z order.
  const LimitsBox box{v[1], v[4], v[0], v[3], v[2], v[5]};
  // Only the plan is checked for order; equal or reversed z limits pass.
  if (box.yMin >= box.yMax || box.xMin >= box.xMax) return Cad::kBadLimits;
  return box;
}

LimitsBox ProjectLimitsBox(const ProjectLimits& limits) {
  return {limits.FullXMin, limits.FullXMax, limits.FullYMin,
          limits.FullYMax, limits.ZMin,     limits.ZMax};
}

void ApplyProjectLimits(Session& session, const LimitsBox& box) {
  ApplyProjectLimits(session.project.Limits, box);
}

void ApplyProjectLimits(ProjectLimits& limits, const LimitsBox& box) {
  limits.FullXMin = box.xMin;
  limits.FullXMax = box.xMax;
  limits.FullYMin = box.yMin;
  limits.FullYMax = box.yMax;
  limits.ZMin = box.zMin;
  limits.ZMax = box.zMax;
}

void DeleteOutsideLimits(Session& session, const LimitsBox& box) {
  // Marked changed before anything is deleted, even when nothing lies outside.
  session.project.ProjectChanged = true;
  // The ring is closed by repeating its first corner; corners are given y first.
  session.fence.Assign({{box.yMin, box.xMin},
                        {box.yMax, box.xMin},
                        {box.yMax, box.xMax},
                        {box.yMin, box.xMax},
                        {box.yMin, box.xMin}});
  // Called after Assign and before any FenceContains test runs.
  session.fence.FenceBounds();
  // The whole deletion goes into one undo group, so a single undo brings it all back.
  OpenUndoGroup(session);
  ShowPrompt(session, CadMessage(Cad::kDeletingWait));
  const Limits limits{session, box};
  DeleteOutsidePoints(session, limits);
  DeleteOutsideSurvey(session, limits, EntityKind::TraversePoint, CadMessage(Cad::kTraverseWord));
  DeleteOutsideSurvey(session, limits, EntityKind::TriangulationPoint, kTriangulationLabel);
  DeleteOutsideTexts(session);
  DeleteOutsideElements(session, limits);
  CloseUndoGroup(session);
  ShowPrompt(session, "");
  // The user's earlier fence was overwritten by Assign and is not restored here.
  session.fence.Clear();
}

}  // namespace varn
