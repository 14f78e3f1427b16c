/*
 * Keeps one stream open on the triangle file for the project's life, falling back to read-only
 * access when writing is refused. ReadAll decodes the whole file chunk by chunk, and Write and
 * Truncate change it in place. Once KeepJournal has run, each change first hands the journal the
 * bytes it will destroy, and CommitEdit closes the edit. Reads and writes share one stream
 * position, so each method clears the stream state and seeks before it reads or writes.
 */
#include "terrain/TriangleFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Binary.h"
#include "base/RecordArrays.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// The record size as a stream offset, so that multiplying a position by it is done in the offset
// type.
constexpr auto kRecordSize = static_cast<std::streamoff>(TriangleRecord::kSize);
// Records are read in chunks so that only one chunk of raw bytes exists
// beside the decoded array, whatever the size of the file; a chunk small
// enough to stay in the processor's cache between the read and the decoding
// spares a trip to memory.
constexpr std::uint64_t kChunkRecords = 8192;

std::runtime_error ReadError(const std::filesystem::path& path) {
  return std::runtime_error(path.string() + std::string(CadMessage(Cad::kNotRead)));
}

std::runtime_error WriteError(const std::filesystem::path& path) {
  return std::runtime_error(path.string() + std::string(CadMessage(Cad::kWriteError)));
}

}  // namespace

TriangleFile::TriangleFile(std::filesystem::path path) : path_(std::move(path)) {
  stream_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
  if (!stream_.is_open()) {
    writable_ = false;
    stream_.clear();
    stream_.open(path_, std::ios::in | std::ios::binary);
  }
  if (!stream_.is_open()) throw ReadError(path_);
}

std::vector<TriangleRecord> TriangleFile::ReadAll(const ChunkFunction& eachChunk) {
  // A failed earlier read leaves failbit set, and the seeks below would fail under it.
  stream_.clear();
  stream_.seekg(0, std::ios::end);
  const std::streamoff size = stream_.tellg();
  stream_.seekg(0, std::ios::beg);
  if (size < 0 || !stream_) throw ReadError(path_);
  // Only whole records count: a 60-byte file holds two 28-byte records, and its last 4 bytes are
  // ignored.
  const std::uint64_t count = static_cast<std::uint64_t>(size / kRecordSize);
  if (count > kMaxRecords) throw ReadError(path_);

  std::vector<TriangleRecord> records;
  records.reserve(count);
  Bytes chunk;
  while (records.size() < count) {
    // For 20000 records the chunks hold 8192, 8192 and 3616 records.
    const std::uint64_t n = std::min<std::uint64_t>(kChunkRecords, count - records.size());
    chunk.resize(n * TriangleRecord::kSize);
    stream_.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
    // A short read means the file is shorter than its measured size.
    if (stream_.gcount() != static_cast<std::streamsize>(chunk.size())) throw ReadError(path_);
    // Marks where this chunk's records begin, so the callback sees only the records just decoded.
    const std::size_t start = records.size();
    AppendRecordArray(ByteView(chunk), records);
    if (eachChunk) eachChunk(std::span<const TriangleRecord>(records).subspan(start));
  }
  return records;
}

void TriangleFile::Write(std::uint64_t position, const TriangleRecord& record) {
  if (!writable_) {
    throw std::runtime_error(path_.string() + " salt okunur; üçgen değişikliği yazılamaz !");
  }
  const Bytes bytes = EncodeRecord(record);
  // The count on disk lets the journal's first entry of an edit record the length before the edit.
  // A throw from the journal stops the write.
  if (journal_) KeepOldRecord(position, RecordCountOnDisk());
  stream_.clear();
  // Positions are 0-based, so record 3 starts at byte 84.
  stream_.seekp(static_cast<std::streamoff>(position) * kRecordSize, std::ios::beg);
  stream_.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
  // Flushing hands the record to the system now rather than when the stream's buffer fills.
  stream_.flush();
  if (!stream_) throw WriteError(path_);
}

void TriangleFile::Truncate(std::uint64_t count) {
  if (!writable_) {
    throw std::runtime_error(path_.string() + " salt okunur; üçgen değişikliği yazılamaz !");
  }
  // The records cut off go to the journal first, so a crash right after the
  // cut still gets them back.
  if (journal_) {
    const std::uint64_t onDisk = RecordCountOnDisk();
    // The journal ignores positions at or beyond its pre-edit count, so only records that existed
    // before the edit are kept.
    for (std::uint64_t position = count; position < onDisk; ++position) {
      KeepOldRecord(position, onDisk);
    }
  }
  stream_.clear();
  // Pending output is written before the cut, so no buffered bytes land past the new length later.
  stream_.flush();
  std::error_code error;
  std::filesystem::resize_file(path_, count * TriangleRecord::kSize, error);
  if (error || !stream_) throw WriteError(path_);
}

std::uint64_t TriangleFile::RecordCountOnDisk() {
  stream_.clear();
  stream_.seekg(0, std::ios::end);
  // This leaves the read position at the end, and every caller seeks again before it reads or
  // writes.
  return static_cast<std::uint64_t>(stream_.tellg() / kRecordSize);
}

void TriangleFile::KeepOldRecord(std::uint64_t position, std::uint64_t count) {
  // The journal calls the reader only for a position it has not yet kept.
  journal_->BeforeWrite(position, count, [&] {
    Bytes old(TriangleRecord::kSize);
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(position) * kRecordSize, std::ios::beg);
    stream_.read(reinterpret_cast<char*>(old.data()), static_cast<std::streamsize>(old.size()));
    // A short read throws out of BeforeWrite, so the record is not overwritten.
    if (stream_.gcount() != static_cast<std::streamsize>(old.size())) throw ReadError(path_);
    return old;
  });
}

void TriangleFile::KeepJournal() {
  // A read-only file gets no journal, and calling again keeps the journal already open.
  if (writable_ && !journal_) journal_.emplace(path_);
}

void TriangleFile::CommitEdit() {
  if (journal_) journal_->Commit();
}

}  // namespace varn
