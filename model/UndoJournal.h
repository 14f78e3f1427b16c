#pragma once
// One journal of entity edits, undo or redo: a byte stream of entries kept in
// a file beside the project, with the start offset of every entry held in
// memory. Entries are written at the end of the newest one and overwrite
// whatever an earlier, longer history left behind, so the file is never
// truncated.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/Binary.h"

namespace varn {

enum class JournalOp : std::int16_t {
  Added = 1,
  Deleted = 2,
  Changed = 3,
  GroupBegin = 4,
  GroupEnd = 5
};

struct JournalEntry {
  JournalOp op = JournalOp::Added;
  std::int16_t kind = 0;   // entity kind; for group markers a flag
  std::int32_t index = 0;  // table index when recorded; not stored for markers
  Bytes payload{};         // the entity's record; not stored for markers

  bool IsMarker() const { return op == JournalOp::GroupBegin || op == JournalOp::GroupEnd; }
  // op and kind as int16, then for entity entries the index as int32 and the payload.
  Bytes Encode() const;
  // nullopt when the bytes are too short or the op is unknown.
  static std::optional<JournalEntry> Decode(ByteView bytes);
  bool operator==(const JournalEntry&) const = default;
};

class UndoJournal {
 public:
  // Starts an empty history in `file` (created empty); an empty path keeps
  // the journal in memory only.
  void Reset(std::filesystem::path file);

  void Push(const JournalEntry& entry);
  // The newest entry, or nullopt when the journal is empty.
  std::optional<JournalEntry> Newest() const;
  void Pop();

  int Count() const { return static_cast<int>(offsets_.size()) - 1; }
  bool Empty() const { return Count() == 0; }
  // The bytes written so far, stale tails of popped entries included.
  const Bytes& Stream() const { return stream_; }

 private:
  void WriteThrough(std::size_t offset, const Bytes& bytes) const;

  std::filesystem::path file_;
  Bytes stream_;
  // Entry k starts at offsets_[k - 1]; the last offset is where the next goes.
  std::vector<std::size_t> offsets_{0};
};

// The undo journal ".~und" and the redo journal ".~red" of the open project.
struct UndoJournals {
  UndoJournal undo;
  UndoJournal redo;

  // Both journals start empty beside the project at every opening.
  void ResetFor(const std::filesystem::path& project);
};

}  // namespace varn
