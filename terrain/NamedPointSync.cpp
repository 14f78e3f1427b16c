/*
 * Keeps the traverse and triangulation records in step with the point-table entries that stand for
 * named points. An index counts as named only while the TIN uses named points and its number is at
 * least 200000001. Numbers up to 299999999 are looked up among traverse rows, larger ones among
 * triangulation rows, through the TIN store. SyncNamedPoint tells the store which row changes
 * before copying the point's coordinates into it.
 */
#include "terrain/NamedPointSync.h"

#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

constexpr std::int32_t kFirstNamedNumber = 200000001;
constexpr std::int32_t kLastTraverseNumber = 299999999;

}  // namespace

bool IsNamedPoint(const TinStore& tin, const Project& project, int index) {
  return tin.NamedPointsUsed && project.PointTable.Slot(index).number >= kFirstNamedNumber;
}

std::optional<NamedPointRow> NamedPointRowOf(const TinStore& tin, const Project& project,
                                             int index) {
  if (!IsNamedPoint(tin, project, index)) return std::nullopt;
  const std::int32_t number = project.PointTable.Slot(index).number;
  // For example, 250000000 is looked up as a traverse point, and 300000000 as a triangulation
  // point.
  const bool traverse = number <= kLastTraverseNumber;
  const std::optional<int> row =
      traverse ? tin.TraverseIndexOfNumber(number) : tin.TriangulationIndexOfNumber(number);
  // A named number that has no row in its table gives nothing.
  if (!row) return std::nullopt;
  return NamedPointRow{traverse ? EntityKind::TraversePoint : EntityKind::TriangulationPoint, *row};
}

SurveyPointRecord* NamedPointRecord(TinStore& tin, Project& project, int index) {
  const std::optional<NamedPointRow> row = NamedPointRowOf(tin, project, index);
  if (!row) return nullptr;
  Table<SurveyPointRecord>& table =
      row->kind == EntityKind::TraversePoint ? project.TraverseTable : project.TriangulationTable;
  return &table.Edit(row->row);
}

bool EditablePoint(TinStore& tin, Project& project, int index) {
  // Plain points are always editable; named ones only when their survey record is found.
  return !IsNamedPoint(tin, project, index) || NamedPointRecord(tin, project, index) != nullptr;
}

void SyncNamedPoint(TinStore& tin, Project& project, int index) {
  const std::optional<NamedPointRow> row = NamedPointRowOf(tin, project, index);
  if (!row) return;
  // The change is noted before the record's coordinates are overwritten.
  tin.NoteSurveyPointChange(row->kind, row->row);
  SurveyPointRecord* record = NamedPointRecord(tin, project, index);
  const PointRecord& p = project.PointTable.Slot(index);
  record->x = p.x;
  record->y = p.y;
  record->z = p.z;
}

}  // namespace varn
