#pragma once
// A TIN edit writes several triangle records, and only all of them together
// leave a sound network. Before the first write of an edit the journal keeps
// the file's record count, and before a record is first overwritten its old
// bytes, each handed to the system whole before the write it guards (a killed
// program loses none of them; the record count is also put on the disk).
// When the edit is done the triangle file is put on the disk and the journal
// goes; an edit cut short by a crash is undone at the next open.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_set>

#include "base/Binary.h"

namespace varn {

// The journal beside the triangle file `ucg`: extension ".~ucg".
std::filesystem::path TriangleJournalOf(const std::filesystem::path& ucg);

class TriangleFileJournal {
 public:
  explicit TriangleFileJournal(std::filesystem::path ucg);
  ~TriangleFileJournal();
  TriangleFileJournal(const TriangleFileJournal&) = delete;
  TriangleFileJournal& operator=(const TriangleFileJournal&) = delete;

  // Called before record `position` is written while the file holds `count`
  // records; `oldBytes` reads the record as it is. Throws std::runtime_error
  // when the journal cannot be written: the record must then not be written.
  void BeforeWrite(std::uint64_t position, std::uint64_t count,
                   const std::function<Bytes()>& oldBytes);

  // The edit is whole: the triangle file is put on the disk and the journal
  // removed.
  void Commit();

 private:
  std::filesystem::path ucg_;
  std::filesystem::path journal_;
  int fd_ = -1;                               // the journal, while an edit is open
  std::optional<std::uint64_t> countBefore_;  // set while an edit is open
  std::unordered_set<std::uint64_t> kept_;
};

// Undoes what an unfinished edit left in the triangle file: the old records
// go back, appended ones are cut off, and the journal is removed. False when
// the file could not be repaired (it is then left as it is, journal too).
bool RollBackUnfinishedEdit(const std::filesystem::path& ucg);

}  // namespace varn
