/*
 * Keeps the parameter block in step with other sections of the project file. AfterLayers must run
 * once the layer table is read. ApplySheetHeader copies header byte 9, where zero means the
 * international ellipsoid, and the little-endian 16-bit central meridian at byte 10 into the
 * block. SheetHeaderForWriting builds the header back from the read one.
 */
#include "projectfile/ParameterSync.h"

#include "base/Binary.h"
#include "model/Project.h"

namespace varn {
namespace {

constexpr std::size_t kEllipsoidByte = 9;
constexpr std::size_t kCentralMeridianAt = 10;

}  // namespace

void AfterLayers(Project& project, const std::filesystem::path& projectFile) {
  const int layers = project.LayerTable.Count();
  // An active layer outside 1..count falls back to the last layer, so 7 with 5 layers becomes 5.
  if (project.ActiveLayer() < 1 || project.ActiveLayer() > layers) project.SetActiveLayer(layers);
  project.Parameters.SetProjectFolder(projectFile.parent_path());
  project.Parameters.RepairAfterReading();
}

void ApplySheetHeader(Project& project) {
  const auto& header = project.SheetIndex.header;
  ProjectParameters& p = project.Parameters;
  p.SetFlag(ProjectParameters::kInternationalEllipsoid, header[kEllipsoidByte] == 0);
  p.raw.Set(ProjectParameters::kCentralMeridian,
            LoadLE<std::int16_t>(header.data() + kCentralMeridianAt));
}

std::array<std::uint8_t, 22> SheetHeaderForWriting(const Project& project, bool withEllipsoid) {
  std::array<std::uint8_t, 22> header = project.SheetIndex.header;
  // The first four bytes are replaced by the current record count in little-endian order, whatever
  // the file held there.
  StoreLE<std::int32_t>(header.data(),
                        static_cast<std::int32_t>(project.SheetIndex.records.size()));
  if (withEllipsoid) {
    header[kEllipsoidByte] =
        project.Parameters.Flag(ProjectParameters::kInternationalEllipsoid) ? 0 : 1;
  }
  return header;
}

}  // namespace varn
