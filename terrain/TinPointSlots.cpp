// The point table under the TIN changes shape: project points deleted and
// put back by the entity tables, the TIN's own points added and taken away.
// Triangles name their corners by slot, so the corners move with the points.

#include <algorithm>

#include "terrain/AddedPointLog.h"
#include "terrain/TinStore.h"

namespace varn {

void TinStore::ShiftCorners(int from, int delta) {
  for (int i = 1; i <= triangles_.Count(); ++i) {
    for (std::int32_t& v : triangles_.Edit(i).vertex) {
      if (v < from) continue;
      v += delta;
      // Slots noted before the shift name other points now.
      changes_.wholePlan = true;
    }
  }
}

int TinStore::SlotOfPointNumber(std::int32_t number) const {
  const int count = std::min(project_.PointTable.Count(), TinPointCount);
  const std::span<const PointRecord> slots = project_.PointTable.Slots();
  const auto own = slots.first(static_cast<std::size_t>(count));
  const auto found = std::ranges::lower_bound(own, number, {}, &PointRecord::number);
  if (found != own.end() && found->number == number)
    return static_cast<int>(found - own.begin()) + 1;
  // The project's table is kept ascending, but a legacy one may not be.
  for (int i = 1; i <= TinPointCount; ++i) {
    if (slots[static_cast<std::size_t>(i - 1)].number == number) return i;
  }
  return 0;
}

// A point that moves takes the triangles on it along, which are redrawn and
// refiled; a new elevation changes their bounds and spans, void records
// included.
void TinStore::ChangePoint(int slot, const PointRecord& point) {
  if (recorder_) recorder_->BeforePointChange(slot);
  // An added point waits in the log until a save: its log must follow it, or
  // a crash would bring it back as it was first added.
  if (slot > TinPointCount - AddedPointCount && !AddedPointLog.empty()) {
    LogAddedPoint(AddedPointLog, point);
  }
  const PointRecord& old = project_.PointTable.Slot(slot);
  const bool moved = !(old.x == point.x && old.y == point.y);
  const bool newElevation = old.z != point.z;
  // Found where the point still stands, which is where the filing has them.
  const std::vector<std::int32_t> on =
      moved || newElevation ? TrianglesOn(slot) : std::vector<std::int32_t>();
  const PlanIndex::Stamp before = PlanStamp();
  NotePlace(slot);
  project_.PointTable.Put(slot, point);
  NotePlace(slot);
  NotePoint(slot);
  const PlanIndex::Stamp after = PlanStamp();
  if (moved) {
    plan_.NotePoint(slot, before, after);
    for (const std::int32_t i : on) plan_.NoteTriangle(i, triangles_.Count(), after, after);
  } else {
    plan_.NoteNothingMoved(before, after);
  }
  for (const std::int32_t i : on) {
    NoteCorners(triangles_.Load(i));
    if (newElevation) Derive(i);
  }
}

int TinStore::AppendPoint(const PointRecord& point) {
  InsertOwnPoint(TinPointCount + 1, point);
  return TinPointCount;
}

void TinStore::InsertOwnPoint(int slot, const PointRecord& point) {
  if (recorder_) recorder_->BeforePointInsert(slot, point);
  const PlanIndex::Stamp before = PlanStamp();
  Table<PointRecord>& table = project_.PointTable;
  for (int s = TinPointCount; s >= slot; --s) table.Store(s + 1, table.Slot(s));
  table.Store(slot, point);
  ++TinPointCount;
  NotePlace(slot);
  if (slot < TinPointCount) {
    ShiftCorners(slot, 1);
  } else {
    // Nothing moved up: the point joins the filing as it is.
    plan_.NotePoint(slot, before, PlanStamp());
  }
}

void TinStore::RemoveOwnPoint(int slot) {
  if (recorder_) recorder_->BeforePointRemoval(slot);
  NotePlace(slot);
  Table<PointRecord>& table = project_.PointTable;
  for (int s = slot; s < TinPointCount; ++s) table.Put(s, table.Slot(s + 1));
  table.Put(TinPointCount, PointRecord{});
  --TinPointCount;
  ShiftCorners(slot + 1, -1);
}

void TinStore::MakeRoomForProjectPoint(int slot) {
  if (TinPointCount == 0) return;
  Table<PointRecord>& table = project_.PointTable;
  const int count = table.Count();
  for (int s = TinPointCount; s > count; --s) table.Store(s + 1, table.Slot(s));
  if (TinPointCount > count) table.Put(count + 1, PointRecord{});
  ++TinPointCount;
  ShiftCorners(slot, 1);
}

void TinStore::FollowProjectPointRemoval(int slot) {
  if (TinPointCount == 0) return;
  Table<PointRecord>& table = project_.PointTable;
  // The tables cleared the slot after their last point; the TIN's own points
  // start one further up.
  const int gap = table.Count() + 1;
  for (int s = gap; s < TinPointCount; ++s) table.Put(s, table.Slot(s + 1));
  table.Put(TinPointCount, PointRecord{});
  --TinPointCount;
  ShiftCorners(slot + 1, -1);
}

void TinStore::NoteSurveyPointChange(EntityKind kind, int row) {
  if (recorder_) recorder_->BeforeSurveyPointChange(kind, row);
  // The survey record is drawn with its own name and marks.
  changes_.wholePlan = true;
}

void TinStore::NoteCountersChange() {
  if (recorder_) recorder_->BeforeCountersChange();
}

}  // namespace varn
