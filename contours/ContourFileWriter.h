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

  // Appends one record: its header, then the items. Records reach the file
  // in blocks, so a failed write may be told a few records later, at the
  // latest by Commit.
  void WriteRecord(std::span<const ContourItem> items);

  // Puts what was written in place of the contour file. Throws
  // std::runtime_error when it cannot; the old contour file then stays.
  void Commit();

 private:
  // Hands the block gathered so far to the file.
  void Flush();

  std::filesystem::path path_;
  std::ofstream out_;
  // The records not yet handed to the file: the first used_ bytes.
  Bytes block_;
  std::size_t used_ = 0;
  bool committed_ = false;
};

}  // namespace varn
