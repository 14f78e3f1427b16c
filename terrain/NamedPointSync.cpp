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

SurveyPointRecord* NamedPointRecord(TinStore& tin, Project& project, int index) {
  if (!IsNamedPoint(tin, project, index)) return nullptr;
  const std::int32_t number = project.PointTable.Slot(index).number;
  const bool traverse = number <= kLastTraverseNumber;
  const std::optional<int> row =
      traverse ? tin.TraverseIndexOfNumber(number) : tin.TriangulationIndexOfNumber(number);
  if (!row) return nullptr;
  return &(traverse ? project.TraverseTable : project.TriangulationTable).Edit(*row);
}

bool EditablePoint(TinStore& tin, Project& project, int index) {
  return !IsNamedPoint(tin, project, index) || NamedPointRecord(tin, project, index) != nullptr;
}

void SyncNamedPoint(TinStore& tin, Project& project, int index) {
  SurveyPointRecord* record = NamedPointRecord(tin, project, index);
  if (!record) return;
  const PointRecord& p = project.PointTable.Slot(index);
  record->x = p.x;
  record->y = p.y;
  record->z = p.z;
}

}  // namespace varn
