#pragma once
// The triangle file stays open while its project is open: every TIN edit is
// written to it at once, one record at a time, so that no command ever has to
// rewrite the whole file and a crash loses nothing already done.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "terrain/TriangleFileJournal.h"
#include "terrain/TriangleRecord.h"

namespace varn {

class TriangleFile {
 public:
  // Triangle numbers are 32-bit; a file longer than this many records cannot
  // be a triangle file and is refused before anything is allocated for it.
  static constexpr std::uint64_t kMaxRecords = 0x3FFFFFFF;

  // Opens for reading and writing. A file that may not be written (a
  // read-only copy on a CD or a share) is opened for reading only, so it can
  // still be looked at and contoured; writes to it then throw. A file that
  // cannot be opened at all throws std::runtime_error with the user's text.
  explicit TriangleFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  bool Writable() const { return writable_; }

  // Every whole record; a partial record at the end is ignored. `eachChunk`
  // sees the records of each chunk as it is decoded, while they are still in
  // the processor's cache.
  using ChunkFunction = std::function<void(std::span<const TriangleRecord>)>;
  std::vector<TriangleRecord> ReadAll(const ChunkFunction& eachChunk = {});
  // Record `position` (0-based), flushed at once. Throws std::runtime_error.
  void Write(std::uint64_t position, const TriangleRecord& record);
  // Cuts the file to its first `count` records. Throws std::runtime_error.
  void Truncate(std::uint64_t count);

  // From now on the records an edit overwrites are journaled first (see
  // TriangleFileJournal.h), until CommitEdit says the edit is whole.
  void KeepJournal();
  void CommitEdit();

 private:
  std::uint64_t RecordCountOnDisk();
  // Hands the journal record `position` as it is on the disk before it changes.
  void KeepOldRecord(std::uint64_t position, std::uint64_t count);
  std::filesystem::path path_;
  std::fstream stream_;
  bool writable_ = true;
  std::optional<TriangleFileJournal> journal_;
};

}  // namespace varn
