#pragma once
// TIN edits in the undo and redo journals. The TIN store tells the recorder
// before every change; the recorder writes the before-image into the undo
// journal at once, so a journal always holds at least what happened. Every
// TIN command is one undo step: its entries are bracketed when the first one
// is written, and the bracket closes when the command is left. Entries of the
// terrain model name triangles and point slots by position, which holds only
// while steps are undone and redone in the order they were made; so a new
// edit forgets a redo history that holds terrain entries.

#include <cstdint>

#include "commands/CommandTable.h"
#include "model/UndoJournal.h"
#include "terrain/TinEditRecorder.h"

namespace varn {

struct Session;

// Terrain kinds of the journals. A triangle's payload is its record as the
// file holds it (vertices as point numbers); a TIN point's is its point
// record; the counters are the added-point count, the highest point number,
// the entity counter and the new-points flag, four int32.
inline constexpr std::int16_t kTriangleEntryKind = kFirstTerrainKind;
inline constexpr std::int16_t kTinPointEntryKind = kFirstTerrainKind + 1;
inline constexpr std::int16_t kTinCountersEntryKind = kFirstTerrainKind + 2;

class TinJournalRecorder final : public TinEditRecorder {
 public:
  explicit TinJournalRecorder(Session& session) : session_(session) {}

  void BeforeTriangleWrite(int number) override;
  void BeforeTriangleAppend(const TriangleRecord& record) override;
  void BeforeLastTriangleRemoval() override;
  void BeforePointChange(int slot) override;
  void BeforePointInsert(int slot, const PointRecord& point) override;
  void BeforePointRemoval(int slot) override;
  void BeforeSurveyPointChange(EntityKind kind, int row) override;
  void BeforeCountersChange() override;

  // While a step is open the first entry opens an undo group, unless the
  // editing code already has one open.
  void BeginStep() { ++steps_; }
  void EndStep();
  // Closes the group of the step under way, so that undo, asked for while a
  // TIN command still runs, takes back what the command has done so far;
  // what it does next is a step of its own.
  void Seal();
  // Replaying the journals writes its own entries.
  void Pause(bool paused) { paused_ = paused; }

 private:
  void Push(JournalOp op, std::int16_t kind, int index, Bytes payload);

  Session& session_;
  int steps_ = 0;
  bool groupOpened_ = false;
  bool paused_ = false;
};

// One TIN command, one undo step.
class TinEditStep {
 public:
  explicit TinEditStep(Session& session);
  ~TinEditStep();
  TinEditStep(const TinEditStep&) = delete;
  TinEditStep& operator=(const TinEditStep&) = delete;

 private:
  Session& session_;
};

// The handler run as one undo step.
CommandHandler AsTinEditStep(CommandHandler handler);

// Replays a terrain entry taken from one journal and records its inverse in
// `to`, as undo and redo do for entities. Entries that no longer fit the TIN
// (a slot or triangle that is not where the entry says) are skipped.
void ReplayTerrainEntry(Session& session, const JournalEntry& entry, UndoJournal& to);

}  // namespace varn
