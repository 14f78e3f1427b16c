#pragma once
// The terrain model as a DXF file of 3D faces, for CAD programs: one face
// per triangle that is not cancelled, on the layer "DTM", with the corners in
// counter-clockwise order and the last corner repeated.

#include <filesystem>
#include <string>
#include <vector>

#include "model/Project.h"
#include "terrain/UxyzRecord.h"

namespace varn {

struct DxfDecimals {
  int coordinates = 3;  // easting and northing, in fields of coordinates + 8
  int elevations = 2;   // elevation, in fields of elevations + 5
};

// The decimals the display settings show for point coordinates and for
// elevations.
DxfDecimals DxfDecimalsOf(const Project& project);

// The whole text, each line ended by CR LF and the last line a single
// Ctrl-Z; every triangle of the file is written, whatever the extent shown.
std::string DxfFacesText(const std::vector<UxyzRecord>& triangles, DxfDecimals decimals);

// Writes the text to `out` through a temporary file; throws
// std::runtime_error, any old file untouched, when it cannot be written.
void WriteDxfFaces(const std::filesystem::path& out, const std::vector<UxyzRecord>& triangles,
                   DxfDecimals decimals);

}  // namespace varn
