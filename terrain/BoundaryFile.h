#pragma once
// The boundary file (.snr): plain text, one vertex per line, an integer (a
// point number, not used) then X (northing) and Y (easting), separated by
// blanks; anything after Y is ignored.

#include <filesystem>
#include <string>
#include <vector>

#include "model/WorldPoint.h"

namespace varn {

struct BoundaryFileContents {
  std::vector<WorldPoint> vertices;
  // Empty when the whole file was read. Otherwise the file's name and the
  // number of the first line that is not a vertex, for the user; the
  // vertices read before it are kept.
  std::string error;
};

// Blank lines are skipped.
BoundaryFileContents ReadBoundaryFile(const std::filesystem::path& path);

// Moves each vertex a millimetre north (east) of the one before it when the
// two lie closer than that in northing (easting), comparing with the vertex
// already moved, so that no boundary edge runs along a grid axis when it is
// forced into the TIN. A pair already a millimetre apart is left as it is.
void SeparateNeighbours(std::vector<WorldPoint>& vertices);

}  // namespace varn
