#pragma once
// Writes a contour file record by record into a temporary file beside it,
// which replaces the contour file only when the run ends: a run that fails or
// is killed leaves the previous contour file whole.

#include <filesystem>
#include <fstream>
#include <span>

#include "base/Binary.h"
#include "contours/ContourFile.h"

namespace varn {

class ContourFileWriter {
 public:
  // Creates the temporary file and writes the parameter record. Throws
  // std::runtime_error when it cannot be written.
  ContourFileWriter(const std::filesystem::path& path, const ContourFileParameters& parameters);
  // Without Commit the temporary file is removed and the contour file stays.
  ~ContourFileWriter();
  ContourFileWriter(const ContourFileWriter&) = delete;
  ContourFileWriter& operator=(const ContourFileWriter&) = delete;

  // Appends one record: its header, then the items.
  void WriteRecord(std::span<const ContourItem> items);

  // Puts what was written in place of the contour file. Throws
  // std::runtime_error when it cannot; the old contour file then stays.
  void Commit();

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  Bytes buffer_;  // one record at a time, reused
  bool committed_ = false;
};

}  // namespace varn
