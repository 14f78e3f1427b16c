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

// Entity kinds from this one on are the terrain model's: triangle records,
// the points under the TIN and its counters. Their entries name triangles and
// point slots by position, so they are only sound replayed in the order
// they were recorded.
inline constexpr std::int16_t kFirstTerrainKind = 20;

class UndoJournal {
 public:
  // The history one journal keeps: when its entries pass this many bytes,
  // the oldest whole steps are forgotten until they take half of it. A TIN
  // edit costs about 40 bytes per triangle it touches, so this keeps some
  // millions of triangle changes; a single step larger than that is kept.
  static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

  // Starts an empty history in `file` (created empty); an empty path keeps
  // the journal in memory only.
  void Reset(std::filesystem::path file);

  void Push(const JournalEntry& entry);
  // The newest entry, or nullopt when the journal is empty.
  std::optional<JournalEntry> Newest() const;
  void Pop();
  // Forgets every entry; the file keeps its bytes until they are overwritten.
  void Clear();
  void SetByteLimit(std::size_t bytes) { byteLimit_ = bytes; }
  // Whether an entry of the terrain model is among the entries.
  bool HoldsTerrainEntries() const { return terrainEntries_ > 0; }

  int Count() const { return static_cast<int>(offsets_.size()) - 1; }
  bool Empty() const { return Count() == 0; }
  // The bytes written so far, stale tails of popped entries included.
  const Bytes& Stream() const { return stream_; }

 private:
  void WriteThrough(std::size_t offset, const Bytes& bytes) const;
  // Forgets the oldest whole steps (a single entry, or a group with all it
  // holds) while the entries take more than half the limit; the newest step
  // always stays.
  void ForgetOldestSteps();
  void RewriteFile() const;

  std::filesystem::path file_;
  Bytes stream_;
  // Entry k starts at offsets_[k - 1]; the last offset is where the next goes.
  std::vector<std::size_t> offsets_{0};
  // Whether entry k (0-based) belongs to the terrain model, and how many do.
  std::vector<bool> terrain_;
  int terrainEntries_ = 0;
  std::size_t byteLimit_ = kDefaultByteLimit;
  // After a step too large to forget anything for, the next try waits until
  // the entries have grown by half the limit again.
  std::size_t checkAbove_ = 0;
};

// The undo journal ".~und" and the redo journal ".~red" of the open project.
struct UndoJournals {
  UndoJournal undo;
  UndoJournal redo;
  // Groups the editing code has opened and not yet closed.
  int openGroups = 0;

  // Both journals start empty beside the project at every opening.
  void ResetFor(const std::filesystem::path& project);
};

}  // namespace varn
