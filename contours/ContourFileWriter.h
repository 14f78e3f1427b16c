#pragma once
// Writes a contour file record by record, so that a run that stops early
// leaves whole records behind.

#include <filesystem>
#include <fstream>
#include <span>

#include "base/Binary.h"
#include "contours/ContourFile.h"

namespace varn {

class ContourFileWriter {
 public:
  // Creates the file, replacing any earlier one, and writes the parameter
  // record. Throws std::runtime_error when the file cannot be written.
  ContourFileWriter(const std::filesystem::path& path, const ContourFileParameters& parameters);

  // Appends one record: its header, then the items.
  void WriteRecord(std::span<const ContourItem> items);

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  Bytes buffer_;  // one record at a time, reused
};

}  // namespace varn
