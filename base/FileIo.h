#pragma once

#include <filesystem>

#include "base/Binary.h"

namespace varn {

// The whole file; throws std::runtime_error when it cannot be read.
Bytes ReadWholeFile(const std::filesystem::path& path);

// The first `size` bytes of the file; fewer when it is shorter, none when it
// cannot be read. For files whose header decides what they are.
Bytes ReadFilePrefix(const std::filesystem::path& path, std::size_t size);

// Writes a temporary file beside `path` (its name with ".yaziliyor"), puts
// it on the disk and renames it over `path`, so that at every instant the
// file holds either its old or its new content, after a crash too. False when
// the file could not be written completely; the previous file is then
// untouched and the temporary one removed.
bool WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

// The temporary file WriteFileAtomically writes before renaming it.
std::filesystem::path TemporaryFileOf(const std::filesystem::path& path);

// The last step of WriteFileAtomically, for a writer that filled
// TemporaryFileOf(path) piece by piece and closed it: puts it on the disk and
// renames it over `path`. On failure removes it and returns false, leaving
// `path` as it was.
bool ReplaceWithTemporary(const std::filesystem::path& path);

// Appends `bytes` with one write and puts them on the disk before returning,
// creating the file when needed: a crash leaves the record whole or absent
// (a record cut short by a full disk is cut off again). False on failure.
bool AppendRecordDurably(const std::filesystem::path& path, ByteView bytes);

}  // namespace varn
