#pragma once
// Surveyed points as the instruments and office programs export them: one
// point a line, its fields separated by blanks, a comma or a semicolon.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/PointRecord.h"
#include "port/Feedback.h"
#include "triangulation/ColumnOrder.h"

namespace varn {

// Numbers above this refer to named traverse and triangulation points in a
// triangle file, so surveyed points must stay at or below it.
inline constexpr std::int32_t kLargestPointNumber = 200000000;

// The points of a file in file order, already in the project's record
// form (number and coordinates set), with the line each came from for the
// messages about it.
struct PointsFileContents {
  std::vector<PointRecord> points;
  std::vector<std::int32_t> lines;
};

// Every point of the file, in file order, each number once. Blank lines and
// lines starting with '#' are skipped. Throws TriangulationError for a
// file that cannot be read, for the first line that is not a point (with
// the file name, the line number and the line) and for a number used twice
// (with both line numbers). Progress goes to `progress` when it is given.
PointsFileContents ReadPointsFile(const std::filesystem::path& path, ColumnOrder order,
                                  std::int32_t firstNumber, Feedback* progress);

}  // namespace varn
