#pragma once
// The project's TIN as a LandXML 1.2 surface, for road-design and surveying
// programs: one <Surface> named after the project, its TIN's points in <Pnts>
// (northing, easting, elevation, as LandXML orders them; the point numbers as
// ids), its triangles in <Faces> (cancelled ones with i="1"), the boundary
// when one is loaded, the units and the coordinate system of the project's
// projection settings.

#include <filesystem>
#include <string>

#include "port/Feedback.h"

namespace varn {

class Project;
class TinStore;

struct LandXmlStamp {
  std::string date;  // 2026-12-13
  std::string time;  // 10:37:46
};

// The current local date and time.
LandXmlStamp LandXmlNow();

struct LandXmlExportCounts {
  int points = 0;
  int faces = 0;
  int cancelled = 0;
};

// The document, UTF-8. Void triangle records are left out, and so are the
// points no triangle uses.
std::string LandXmlText(const Project& project, const TinStore& tin, const std::string& surfaceName,
                        const LandXmlStamp& stamp, LandXmlExportCounts* counts = nullptr);

// Writes the document of the project at `projectPath` to `path` through a
// temporary file. Returns the message for the user, empty on success; a
// project without triangles writes nothing.
std::string WriteLandXml(const std::filesystem::path& path, const Project& project,
                         const TinStore& tin, const std::filesystem::path& projectPath,
                         Feedback& progress, LandXmlExportCounts* counts = nullptr);

}  // namespace varn
