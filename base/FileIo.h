#pragma once

#include <filesystem>

#include "base/Binary.h"

namespace varn {

// The whole file; throws std::runtime_error when it cannot be read.
Bytes ReadWholeFile(const std::filesystem::path& path);

// The first `size` bytes of the file; fewer when it is shorter, none when it
// cannot be read. For files whose header decides what they are.
Bytes ReadFilePrefix(const std::filesystem::path& path, std::size_t size);

// Writes a temporary file beside `path` and renames it over `path`, so the
// previous file survives any failure. False when the file could not be
// written completely.
bool WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

}  // namespace varn
