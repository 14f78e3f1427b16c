#pragma once
// Reads a project's contour file back, for drawing and for export, one record
// at a time, so a large file never has to fit in memory at once. Nothing in
// the file is trusted: a record whose sizes do not add up, or that runs past
// the end of the file, ends the reading as if the file ended there.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "contours/ContourFile.h"

namespace varn {

class ContourRecordReader {
 public:
  // The ".MUN5" file of the project's stem, else an older ".MUN" file.
  explicit ContourRecordReader(const std::filesystem::path& project);

  // The items of the next record (for an older file, of the next block of
  // 100 items, up to the item that ends it) in `items`; false at the end.
  bool Next(std::vector<ContourItem>& items);

 private:
  enum class Format { None, Current, Legacy };

  bool NextRecord(std::vector<ContourItem>& items);
  bool NextLegacyBlock(std::vector<ContourItem>& items);
  // Reads n bytes into the buffer; false (and the end) when fewer are left.
  bool Take(std::uintmax_t n);

  Format format_ = Format::None;
  std::ifstream in_;
  std::uintmax_t remaining_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace varn
