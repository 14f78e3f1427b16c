/*
 * Computes the unit normal of each triangle and writes the normals of the triangles numbered 1 and
 * up to the ".unor" file beside the project.
 */
#include "scene3d/TriangleNormals.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "base/FileIo.h"
#include "base/FindFile.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"

namespace varn {

Normal3 TriangleNormal(const UxyzRecord& t) {
  const double ax = t.x[1] - t.x[0], ay = t.y[1] - t.y[0], az = t.z[1] - t.z[0];
  const double bx = t.x[2] - t.x[1], by = t.y[2] - t.y[1], bz = t.z[2] - t.z[1];
  // Example: P1 = (0,0,0), P2 = (1,0,0) and P3 = (1,1,0) give a = (1,0,0), b = (0,1,0) and n =
  // (0,0,1), which points up.
  Normal3 n{az * bx - ax * bz, ay * bz - az * by, ax * by - ay * bx};
  double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (length == 0) length = 1;
  for (double& v : n) v /= length;
  return n;
}

Bytes NormalsFileBytes(const std::vector<UxyzRecord>& triangles) {
  Bytes bytes;
  // Space is reserved for every record, cancelled ones included, so it may be more than needed.
  bytes.reserve(triangles.size() * kNormalRecordSize);
  RecordWriter writer(bytes);
  for (const UxyzRecord& t : triangles) {
    if (t.number < 1) continue;
    for (double v : TriangleNormal(t)) writer(v);
  }
  return bytes;
}

void WriteNormalsFile(const std::filesystem::path& projectPath,
                      const std::vector<UxyzRecord>& triangles) {
  const std::filesystem::path wanted = WithExtension(projectPath, ".unor");
  // An existing file of any case is overwritten in place; otherwise the lower-case name is
  // created.
  const std::filesystem::path target = FindExistingFile(wanted).value_or(wanted);
  if (!WriteFileAtomically(target, NormalsFileBytes(triangles))) {
    throw std::runtime_error(target.string() + std::string(CadMessage(Cad::kWriteError)));
  }
}

}  // namespace varn
