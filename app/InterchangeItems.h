#pragma once
// The "Dışa Aktar" and "İçe Aktar" items of the "Proje" menu: the project's
// TIN as a LandXML surface, its contours, triangles or points for GIS
// programs, and new projects from a LandXML surface, an elevation raster or a
// CSV points file. They ask through the port, so they run the same in the
// editor and in scripts.

#include <filesystem>
#include <optional>
#include <string>

#include "interchange/GisExport.h"

namespace varn {

struct Session;
class InteractionPort;

void ExportLandXmlItem(Session& session, const std::string& directory);
void ExportGisItem(Session& session, GisContent what, const std::string& directory);

enum class ImportSource { LandXml, Raster, Csv };

// Asks for the file to read and the new project to write, makes it, and
// returns its path for the caller to open; nothing when the user cancelled
// or the import failed (and said why). The open project is never written
// over.
std::optional<std::filesystem::path> ImportItem(InteractionPort& port, ImportSource source,
                                                const std::filesystem::path& openProject,
                                                const std::string& directory);

}  // namespace varn
