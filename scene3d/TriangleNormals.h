#pragma once
// The normals file ".unor" of the 3D view: one record of three doubles per
// triangle that is not cancelled, in the order of the coordinate triangle
// file. Read as OpenGL (x, y, z) = (easting, northing, elevation) each is the
// triangle's unit normal, pointing up for a clockwise triangle.

#include <array>
#include <filesystem>
#include <vector>

#include "base/Binary.h"
#include "terrain/UxyzRecord.h"

namespace varn {

using Normal3 = std::array<double, 3>;

inline constexpr std::size_t kNormalRecordSize = 24;

// With a = P2 - P1 and b = P3 - P2 in (X, Y, Z): (a.Z b.X - a.X b.Z,
// a.Y b.Z - a.Z b.Y, a.X b.Y - a.Y b.X), divided by its length (a length
// of 0 divides by 1, so a degenerate triangle gets the zero vector).
Normal3 TriangleNormal(const UxyzRecord& triangle);

// The file's bytes: the normals of the triangles numbered 1 and up.
Bytes NormalsFileBytes(const std::vector<UxyzRecord>& triangles);

// Writes ".unor" beside the project (an existing file keeps the case of
// its extension); throws std::runtime_error, the old file untouched, when it
// cannot be written.
void WriteNormalsFile(const std::filesystem::path& projectPath,
                      const std::vector<UxyzRecord>& triangles);

}  // namespace varn
