/*
 * Builds the .tin text from the store's triangles, reading each vertex's coordinates from the
 * project's point table, and WriteTinText hands that buffer to an atomic write, turning failure
 * into a message.
 */
#include "terrain/TinExport.h"

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "messages/Catalogues.h"
#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

// Copies the characters only: no separator or terminator is added, so each line carries its own CR
// LF.
void Append(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

Bytes TinText(const TinStore& tin, const Project& project, bool withCancelled) {
  Bytes out;
  for (const TriangleRecord& triangle : tin.Triangles()) {
    // A void record holds no triangle, cancelled or not.
    if ((triangle.Cancelled() && !withCancelled) || IsVoidTriangle(triangle)) continue;
    std::string line = "t";
    for (const std::int32_t vertex : triangle.vertex) {
      // Vertices are point-table slots, so the coordinates are read straight from the table.
      const PointRecord& p = project.PointTable.Slot(vertex);
      line +=
          FormatFixed(p.x, 2, 10) + ' ' + FormatFixed(p.y, 2, 10) + ' ' + FormatFixed(p.z, 2, 7);
    }
    line += "\r\n";
    Append(out, line);
  }
  return out;
}

std::string WriteTinText(const std::filesystem::path& path, const TinStore& tin,
                         const Project& project, bool withCancelled) {
  if (WriteFileAtomically(path, TinText(tin, project, withCancelled))) return {};
  // The catalogue text follows the path directly, with nothing added between them.
  return path.string() + std::string(CadMessage(Cad::kWriteError));
}

}  // namespace varn
