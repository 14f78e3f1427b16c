#pragma once
// Surveyed points from a CSV file with a header line, as spreadsheets and GIS
// programs write them: the columns are chosen by their header names. The file
// is read through OGR's CSV reader, which knows the separators (comma,
// semicolon, tab) and the quoting.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/PointRecord.h"
#include "port/InteractionPort.h"
#include "triangulation/TriangulatePointsFile.h"

namespace varn {

// Header names, compared without regard to case. Without a number column the
// points are numbered 1, 2, ... in file order.
struct CsvColumns {
  std::optional<std::string> number;
  std::string y = "Y";  // easting
  std::string x = "X";  // northing
  std::string z = "Z";
};

// The points in file order. A decimal comma is read as a point. Throws
// TriangulationError naming the file and the line for a missing column, a
// value that is not a number and a point number used twice.
std::vector<PointRecord> ReadCsvPoints(const std::filesystem::path& csv, const CsvColumns& columns);

// Reads the points and makes a new project of them with their network, as
// the points-file triangulation does.
TriangulationResult ImportCsvPoints(const std::filesystem::path& csv,
                                    const std::filesystem::path& outKpd5, const CsvColumns& columns,
                                    std::optional<double> maxEdge, InteractionPort& port);

}  // namespace varn
