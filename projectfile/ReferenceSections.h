#pragma once
// The layer table and the parameter block of a reference project, read from
// and written into that project's own file without reading the rest of it.
// A section is found through the header's offset table; writing replaces
// just that section and leaves every other byte as it was. A layer table of
// another length moves the sections behind it, and the offset table follows,
// so the file stays whole. Files are rewritten as a whole through a
// temporary file: a failed write keeps the old one.

#include <filesystem>
#include <optional>
#include <vector>

#include "model/EntityCounts.h"
#include "model/LayerRecord.h"
#include "model/ProjectParameters.h"

namespace varn {

// Section 2; nullopt when the file cannot be read or its section is damaged.
std::optional<std::vector<LayerRecord>> ReadReferenceLayers(const std::filesystem::path& file);
bool WriteReferenceLayers(const std::filesystem::path& file, const std::vector<LayerRecord>& layers);

struct ReferenceParameters {
  ProjectParameters parameters;
  // From the count fields of the tables' section headers.
  EntityCounts counts;
};

// Section 1 and the counts; nullopt when the file cannot be read or a
// section it needs is damaged.
std::optional<ReferenceParameters> ReadReferenceParameters(const std::filesystem::path& file);
bool WriteReferenceParameters(const std::filesystem::path& file,
                              const ProjectParameters& parameters);

}  // namespace varn
