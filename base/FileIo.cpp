/*
 * Reads whole files or their first bytes, and writes files so that a crash leaves either the old
 * or the new content. WriteFileAtomically fills a sibling temporary and hands it to
 * ReplaceWithTemporary, which forces the data to the disk, renames it over the target and then
 * syncs the folder so the rename lasts too. AppendRecordDurably grows a file in place and, when a
 * write fails, truncates it back to its earlier size. Descriptor closes each descriptor these
 * functions open, on every return path.
 */
#include "base/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace varn {
namespace {

// Closes the descriptor it holds, if any.
struct Descriptor {
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd;
};

// Loops because write may take only part of the bytes. EINTR is retried, and a zero return counts
// as failure so the loop cannot spin forever.
bool WriteAll(int fd, ByteView bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ::ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename or a new file is on the disk only once its folder is.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // A folder that cannot be opened is skipped without an error.
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

Bytes ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!in || ec) throw std::runtime_error("cannot read " + path.string());
  Bytes bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches a file that shrank between file_size and the read.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

Bytes ReadFilePrefix(const std::filesystem::path& path, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  Bytes bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::filesystem::path TemporaryFileOf(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appended rather than replacing the extension: "proje.kpd5" gives "proje.kpd5.yaziliyor", so
  // files that differ only in extension get distinct temporaries.
  temporary += ".yaziliyor";
  return temporary;
}

bool ReplaceWithTemporary(const std::filesystem::path& path) {
  const std::filesystem::path temporary = TemporaryFileOf(path);
  bool synced = false;
  {
    // Reopened without O_CREAT, so a missing temporary fails here. The fsync must finish before
    // the rename, or a crash could leave the new name over data not yet on the disk.
    const Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CLOEXEC));
    synced = file.fd >= 0 && ::fsync(file.fd) == 0;
  }
  if (synced && ::rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolderOf(path);
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}

bool WriteFileAtomically(const std::filesystem::path& path, ByteView bytes) {
  const std::filesystem::path temporary = TemporaryFileOf(path);
  bool written = false;
  {
    // O_TRUNC empties a temporary left by an earlier interrupted write.
    const Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    written = file.fd >= 0 && WriteAll(file.fd, bytes);
  }
  if (written) return ReplaceWithTemporary(path);
  ::unlink(temporary.c_str());
  return false;
}

bool AppendRecordDurably(const std::filesystem::path& path, ByteView bytes) {
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (file.fd < 0) return false;
  // The size before appending is what a failed write truncates back to.
  struct stat before {};
  if (::fstat(file.fd, &before) != 0) return false;
  if (WriteAll(file.fd, bytes) && ::fdatasync(file.fd) == 0) {
    // An empty file may have just been created, so its folder entry is synced too.
    if (before.st_size == 0) SyncFolderOf(path);
    return true;
  }
  // What a full disk let through is no record: the file goes back to its
  // whole records.
  if (::ftruncate(file.fd, before.st_size) == 0) ::fdatasync(file.fd);
  return false;
}

}  // namespace varn
