#pragma once

#include <filesystem>

#include "base/Binary.h"

namespace varn {

// The whole file; throws std::runtime_error when it cannot be read.
Bytes ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file beside `path` and renames it over `path`, so the
// previous file survives any failure. False when the file could not be
// written completely.
bool WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

}  // namespace varn
