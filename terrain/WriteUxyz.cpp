// The coordinate triangle file: the TIN with its corner coordinates written
// out, for the 3D view. It is derived data, rebuilt whole whenever it is
// written, and replaced only once the new copy is complete.

#include <stdexcept>
#include <string>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/FindFile.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"
#include "terrain/TinStore.h"
#include "terrain/UxyzRecord.h"

namespace varn {
namespace {

UxyzRecord WithCoordinates(const TriangleRecord& triangle, const Table<PointRecord>& points) {
  UxyzRecord record{.number = triangle.number, .neighbour = triangle.neighbour};
  for (std::size_t k = 0; k < 3; ++k) {
    const PointRecord& point = points.Slot(triangle.vertex[k]);
    record.x[k] = point.x;
    record.y[k] = point.y;
    record.z[k] = point.z;
  }
  return record;
}

}  // namespace

std::vector<UxyzRecord> TinStore::UxyzRecords() const {
  std::vector<UxyzRecord> records;
  records.reserve(static_cast<std::size_t>(triangles_.Count()));
  for (const TriangleRecord& triangle : triangles_.Records()) {
    records.push_back(WithCoordinates(triangle, project_.PointTable));
  }
  return records;
}

void TinStore::WriteUxyz(const std::filesystem::path& projectPath) {
  if (triangles_.Count() == 0) {
    TinChanged = false;
    return;
  }
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(triangles_.Count()) * UxyzRecord::kSize);
  for (const UxyzRecord& record : UxyzRecords()) AppendRecord(record, bytes);
  // An existing file keeps its spelling, so a project copied from Windows
  // does not end up with two of them.
  const std::filesystem::path wanted = WithExtension(projectPath, ".uxyz");
  const std::filesystem::path target = FindExistingFile(wanted).value_or(wanted);
  if (!WriteFileAtomically(target, bytes)) {
    throw std::runtime_error(target.string() + std::string(CadMessage(Cad::kWriteError)));
  }
  TinChanged = false;
}

}  // namespace varn
