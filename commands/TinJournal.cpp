/*
 * Records TIN edits as undo entries and replays terrain entries during undo and redo. The TIN
 * store calls the recorder's Before hooks, and each hook captures the current state as a
 * before-image and sends it through the recorder's Push. TinEditStep counts nested steps, so the
 * undo group opened by the first entry closes only when the outermost step ends.
 * ReplayTerrainEntry dispatches by kind to a replay function. That function checks the entry still
 * fits the TIN, pushes the inverse into the other journal, and only then applies the entry.
 */
#include "commands/TinJournal.h"

#include <utility>

#include "commands/Session.h"
#include "commands/UndoCommands.h"
#include "model/JournalPayload.h"

namespace varn {
namespace {

// Vertices are stored as point numbers, not slots, so the entry can still be resolved after slots
// have moved.
Bytes TrianglePayload(const TinStore& tin, const TriangleRecord& record) {
  return EncodeRecord(tin.WithPointNumbers(record));
}

Bytes PointPayload(const PointRecord& point) {
  return EncodeRecord(point);
}

struct Counters {
  std::int32_t added = 0;
  std::int32_t maxPointNumber = 0;
  std::int32_t entityCounter = 0;
  std::int32_t newPointsAdded = 0;
};

// The field order here must match the reads in DecodeCounters.
Bytes CountersPayload(const Session& session) {
  Bytes out;
  RecordWriter writer(out);
  writer(static_cast<std::int32_t>(session.tin.AddedPointCount));
  writer(session.project.MaxPointNumber());
  writer(session.project.EntityCounter());
  writer(static_cast<std::int32_t>(session.tin.NewPointsAdded ? 1 : 0));
  return out;
}

// A payload shorter than four int32 yields nothing, so the entry is skipped rather than
// half-applied.
std::optional<Counters> DecodeCounters(ByteView payload) {
  try {
    RecordReader reader(payload);
    Counters c;
    reader(c.added);
    reader(c.maxPointNumber);
    reader(c.entityCounter);
    reader(c.newPointsAdded);
    return c;
  } catch (const TruncatedRecord&) {
    return std::nullopt;
  }
}

template <class R>
std::optional<R> DecodeWhole(ByteView payload) {
  // Only a payload of exactly the record's size is decoded; any other length skips the entry.
  if (payload.size() != R::kSize) return std::nullopt;
  RecordReader reader(payload);
  return ReadRecord<R>(reader);
}

// The record with its point numbers turned back into slots; nothing when a
// point is no longer under the TIN.
std::optional<TriangleRecord> ResolvedTriangle(const TinStore& tin, ByteView payload) {
  std::optional<TriangleRecord> record = DecodeWhole<TriangleRecord>(payload);
  if (!record) return std::nullopt;
  for (std::int32_t& v : record->vertex) {
    // A point number not found under the TIN gives slot 0, and the whole triangle is then dropped.
    v = tin.SlotOfPointNumber(v);
    if (v == 0) return std::nullopt;
  }
  return record;
}

void Push(UndoJournal& journal, JournalOp op, std::int16_t kind, int index, Bytes payload) {
  journal.Push(JournalEntry{op, kind, index, std::move(payload)});
}

void ReplayTriangle(Session& session, const JournalEntry& entry, UndoJournal& to) {
  TinStore& tin = session.tin;
  const int i = entry.index;
  switch (entry.op) {
    // Changing a triangle in place takes its current image as the inverse, then loads the recorded
    // record and writes it back at the same index.
    case JournalOp::Changed: {
      if (i < 1 || i > tin.TriangleCount()) return;
      const std::optional<TriangleRecord> record = ResolvedTriangle(tin, entry.payload);
      if (!record) return;
      Push(to, JournalOp::Changed, kTriangleEntryKind, i, TrianglePayload(tin, tin.Triangle(i)));
      tin.CurrentTriangle = *record;
      tin.WriteTriangle(i);
      return;
    }
    case JournalOp::Added:
      // Appends are taken back from the last one on.
      if (i != tin.TriangleCount()) return;
      Push(to, JournalOp::Deleted, kTriangleEntryKind, i, TrianglePayload(tin, tin.Triangle(i)));
      tin.RemoveLastTriangle();
      return;
    default: {
      // A deleted triangle is put back only if it becomes the new last one. With 10 triangles, an
      // entry for index 11 is appended, while one for 9 is skipped.
      if (i != tin.TriangleCount() + 1) return;
      const std::optional<TriangleRecord> record = ResolvedTriangle(tin, entry.payload);
      if (!record) return;
      Push(to, JournalOp::Added, kTriangleEntryKind, i, entry.payload);
      tin.AppendTriangle(*record);
      return;
    }
  }
}

// The slot that holds the point: the recorded one when its number is still
// there, else wherever the number is now.
int SlotOf(const Session& session, int slot, const PointRecord& point) {
  const TinStore& tin = session.tin;
  // The recorded slot is trusted only while it is inside the TIN's points and still holds the same
  // point number.
  if (slot >= 1 && slot <= tin.TinPointCount &&
      session.project.PointTable.Slot(slot).number == point.number) {
    return slot;
  }
  return tin.SlotOfPointNumber(point.number);
}

void ReplayTinPoint(Session& session, const JournalEntry& entry, UndoJournal& to) {
  TinStore& tin = session.tin;
  const std::optional<PointRecord> point = DecodeWhole<PointRecord>(entry.payload);
  if (!point) return;
  const Table<PointRecord>& points = session.project.PointTable;
  switch (entry.op) {
    case JournalOp::Changed: {
      const int slot = SlotOf(session, entry.index, *point);
      if (slot == 0) return;
      Push(to, JournalOp::Changed, kTinPointEntryKind, slot, PointPayload(points.Slot(slot)));
      tin.ChangePoint(slot, *point);
      return;
    }
    case JournalOp::Added: {
      const int slot = entry.index;
      // Only slots after the table's Count and up to TinPointCount can be removed here, and only
      // if the number still matches. For example, with Count 100 and TinPointCount 105, only slots
      // 101 to 105 qualify.
      if (slot <= points.Count() || slot > tin.TinPointCount ||
          points.Slot(slot).number != point->number) {
        return;
      }
      Push(to, JournalOp::Deleted, kTinPointEntryKind, slot, PointPayload(points.Slot(slot)));
      tin.RemoveOwnPoint(slot);
      return;
    }
    default: {
      const int slot = entry.index;
      // Insertion may also go one past TinPointCount, which appends a point.
      if (slot <= points.Count() || slot > tin.TinPointCount + 1) return;
      Push(to, JournalOp::Added, kTinPointEntryKind, slot, entry.payload);
      tin.InsertOwnPoint(slot, *point);
      return;
    }
  }
}

void ReplayCounters(Session& session, const JournalEntry& entry, UndoJournal& to) {
  const std::optional<Counters> counters = DecodeCounters(entry.payload);
  if (!counters) return;
  // The counters as they are now become the inverse entry before the recorded values overwrite
  // them.
  Push(to, JournalOp::Changed, kTinCountersEntryKind, 0, CountersPayload(session));
  session.tin.AddedPointCount = counters->added;
  session.project.SetMaxPointNumber(counters->maxPointNumber);
  session.project.SetEntityCounter(counters->entityCounter);
  session.tin.NewPointsAdded = counters->newPointsAdded != 0;
}

}  // namespace

void TinJournalRecorder::Push(JournalOp op, std::int16_t kind, int index, Bytes payload) {
  if (paused_) return;
  UndoJournals& journals = session_.journals;
  // The redo history was made on a TIN that this edit changes; replayed
  // later it would put records where they no longer fit.
  journals.redo.Clear();
  // A group is opened only inside a step, only once per step, and never when the editing code
  // already has a group open.
  if (steps_ > 0 && !groupOpened_ && journals.openGroups == 0) {
    OpenUndoGroup(session_);
    groupOpened_ = true;
  }
  // The qualified name reaches the free Push that writes the entry, not this member.
  varn::Push(journals.undo, op, kind, index, std::move(payload));
}

void TinJournalRecorder::BeforeTriangleWrite(int number) {
  const TinStore& tin = session_.tin;
  Push(JournalOp::Changed, kTriangleEntryKind, number, TrianglePayload(tin, tin.Triangle(number)));
}

void TinJournalRecorder::BeforeTriangleAppend(const TriangleRecord& record) {
  const TinStore& tin = session_.tin;
  Push(JournalOp::Added, kTriangleEntryKind, tin.TriangleCount() + 1, TrianglePayload(tin, record));
}

void TinJournalRecorder::BeforeLastTriangleRemoval() {
  const TinStore& tin = session_.tin;
  const int last = tin.TriangleCount();
  Push(JournalOp::Deleted, kTriangleEntryKind, last, TrianglePayload(tin, tin.Triangle(last)));
}

void TinJournalRecorder::BeforePointChange(int slot) {
  Push(JournalOp::Changed, kTinPointEntryKind, slot,
       PointPayload(session_.project.PointTable.Slot(slot)));
}

void TinJournalRecorder::BeforePointInsert(int slot, const PointRecord& point) {
  Push(JournalOp::Added, kTinPointEntryKind, slot, PointPayload(point));
}

void TinJournalRecorder::BeforePointRemoval(int slot) {
  Push(JournalOp::Deleted, kTinPointEntryKind, slot,
       PointPayload(session_.project.PointTable.Slot(slot)));
}

void TinJournalRecorder::BeforeSurveyPointChange(EntityKind kind, int row) {
  const EntityValue value = ReadEntity(session_.project, kind, row);
  Push(JournalOp::Changed, static_cast<std::int16_t>(kind), row,
       EncodePayload(session_.project, value, JournalSide::Undo));
}

void TinJournalRecorder::BeforeCountersChange() {
  Push(JournalOp::Changed, kTinCountersEntryKind, 0, CountersPayload(session_));
}

void TinJournalRecorder::EndStep() {
  // An EndStep without a matching BeginStep does nothing. Nested steps seal only when the
  // outermost one ends.
  if (steps_ == 0) return;
  if (--steps_ == 0) Seal();
}

void TinJournalRecorder::Seal() {
  // A step that wrote no entries opened no group, so there is nothing to close.
  if (!groupOpened_) return;
  groupOpened_ = false;
  CloseUndoGroup(session_);
}

// Construction and destruction bracket the step, so the step ends however the handler is left,
// including by an exception.
TinEditStep::TinEditStep(Session& session) : session_(session) {
  session_.tinRecorder.BeginStep();
}

TinEditStep::~TinEditStep() {
  session_.tinRecorder.EndStep();
}

CommandHandler AsTinEditStep(CommandHandler handler) {
  return [handler = std::move(handler)](Session& session) {
    const TinEditStep step(session);
    handler(session);
  };
}

void ReplayTerrainEntry(Session& session, const JournalEntry& entry, UndoJournal& to) {
  // The project is marked changed even when the entry is then skipped as not fitting.
  session.project.ProjectChanged = true;
  switch (entry.kind) {
    case kTriangleEntryKind:
      return ReplayTriangle(session, entry, to);
    case kTinPointEntryKind:
      return ReplayTinPoint(session, entry, to);
    case kTinCountersEntryKind:
      return ReplayCounters(session, entry, to);
    // Unknown kinds are ignored, and no inverse entry is recorded for them.
    default:
      return;
  }
}

}  // namespace varn
