/*
 * Finds and reads the ".uxyz" file as fixed-size records, decoded one by one.
 */
#include "scene3d/UxyzFile.h"

#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/FindFile.h"
#include "base/Paths.h"

namespace varn {

std::optional<std::filesystem::path> FindUxyz(const std::filesystem::path& projectPath) {
  return FindExistingFile(WithExtension(projectPath, ".uxyz"));
}

std::vector<UxyzRecord> ReadUxyz(const std::filesystem::path& path) {
  const Bytes bytes = ReadWholeFile(path);
  // Only whole records are read: 2.5 records' worth of bytes gives 2, and a file shorter than one
  // record gives none.
  const std::size_t count = bytes.size() / UxyzRecord::kSize;
  std::vector<UxyzRecord> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    records.push_back(DecodeRecord<UxyzRecord>(
        ByteView(bytes.data() + i * UxyzRecord::kSize, UxyzRecord::kSize)));
  }
  return records;
}

}  // namespace varn
