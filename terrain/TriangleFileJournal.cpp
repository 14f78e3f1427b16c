#include "terrain/TriangleFileJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "terrain/TriangleRecord.h"

namespace varn {
namespace {

// The header holds the record count before the edit; each entry a record
// position and the record's old bytes.
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kEntrySize = 8 + TriangleRecord::kSize;

void PutUint64(Bytes& out, std::uint64_t value) {
  for (int k = 0; k < 8; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

std::uint64_t Uint64At(const Bytes& bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (int k = 7; k >= 0; --k) value = (value << 8) | bytes[at + static_cast<std::size_t>(k)];
  return value;
}

std::runtime_error JournalError(const std::filesystem::path& journal) {
  return std::runtime_error(journal.string() + " yazılamadı; üçgen değişikliği yapılmadı !");
}

void SyncFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path TriangleJournalOf(const std::filesystem::path& ucg) {
  return WithExtension(ucg, ".~ucg");
}

TriangleFileJournal::TriangleFileJournal(std::filesystem::path ucg)
    : ucg_(std::move(ucg)), journal_(TriangleJournalOf(ucg_)) {}

// An edit left open when the file closes is left for the next open to undo.
TriangleFileJournal::~TriangleFileJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void TriangleFileJournal::BeforeWrite(std::uint64_t position, std::uint64_t count,
                                      const std::function<Bytes()>& oldBytes) {
  if (!countBefore_) {
    Bytes header;
    PutUint64(header, count);
    // The header goes to the disk at once: without it the edit's records
    // could be there after a power cut while nothing says how to undo them.
    fd_ = ::open(journal_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) throw JournalError(journal_);
    if (::write(fd_, header.data(), header.size()) != static_cast<ssize_t>(header.size()) ||
        ::fdatasync(fd_) != 0) {
      ::close(fd_);
      fd_ = -1;
      ::unlink(journal_.c_str());
      throw JournalError(journal_);
    }
    countBefore_ = count;
  }
  // Records appended during the edit go with the cut; a record's first old
  // image is the one to restore.
  if (position >= *countBefore_ || kept_.contains(position)) return;
  Bytes entry;
  PutUint64(entry, position);
  const Bytes old = oldBytes();
  entry.insert(entry.end(), old.begin(), old.end());
  // One write: the entry is in the journal whole or not at all (what a full
  // disk let through is cut off again, so the entries stay aligned).
  const off_t end = ::lseek(fd_, 0, SEEK_END);
  if (::write(fd_, entry.data(), entry.size()) != static_cast<ssize_t>(entry.size())) {
    [[maybe_unused]] const int cut = end >= 0 ? ::ftruncate(fd_, end) : -1;
    throw JournalError(journal_);
  }
  kept_.insert(position);
}

void TriangleFileJournal::Commit() {
  if (!countBefore_) return;
  SyncFile(ucg_);
  ::close(fd_);
  fd_ = -1;
  std::error_code ignored;
  std::filesystem::remove(journal_, ignored);
  countBefore_.reset();
  kept_.clear();
}

bool RollBackUnfinishedEdit(const std::filesystem::path& ucg) {
  const std::filesystem::path journal = TriangleJournalOf(ucg);
  std::error_code ec;
  if (!std::filesystem::exists(journal, ec)) return true;
  Bytes bytes;
  try {
    bytes = ReadWholeFile(journal);
  } catch (const std::runtime_error&) {
    return false;
  }
  // Without a whole header nothing was written yet.
  if (bytes.size() >= kHeaderSize) {
    const int fd = ::open(ucg.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    bool repaired = true;
    for (std::size_t at = kHeaderSize; at + kEntrySize <= bytes.size(); at += kEntrySize) {
      const auto offset = static_cast<off_t>(Uint64At(bytes, at) * TriangleRecord::kSize);
      repaired = repaired && ::pwrite(fd, bytes.data() + at + 8, TriangleRecord::kSize, offset) ==
                                 static_cast<ssize_t>(TriangleRecord::kSize);
    }
    const auto length = static_cast<off_t>(Uint64At(bytes, 0) * TriangleRecord::kSize);
    repaired = repaired && ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    if (!repaired) return false;
  }
  std::filesystem::remove(journal, ec);
  return !ec;
}

}  // namespace varn
