#pragma once
// The project's terrain for GIS programs, through OGR: the contour lines as
// 3D line strings (attributes elevation and index), the TIN as 3D triangles
// (number and cancelled) or the project's points (number and elevation), in
// the coordinate system of the project's projection settings. GeoPackage,
// Shapefile and GeoJSON carry the attributes; DXF has no attribute table, so
// there the kind goes into the layer name and the elevation into Z.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "port/Feedback.h"

namespace varn {

class Project;
class TinStore;

enum class GisContent { Contours, Tin, Points };

// "contours", "tin" or "points".
std::optional<GisContent> ParseGisContent(std::string_view text);

// The OGR driver for a format: "GPKG", "ESRI Shapefile", "GeoJSON" or "DXF"
// as given, or (when `format` is empty) the one the output's extension names
// (.gpkg, .shp, .geojson or .json, .dxf). Nothing for anything else.
std::optional<std::string> GisDriverFor(std::string_view format, const std::filesystem::path& out);

struct GisExportResult {
  bool ok = false;
  // Why nothing was written, in the user's words; empty on success.
  std::string message;
  int features = 0;
  // The coordinate system written, and its EPSG code (0 when it has none);
  // none for DXF.
  std::string crs;
  int epsg = 0;
};

// Writes the layer to `out` with the driver; the project at `projectPath`
// gives the contour file. Nothing is left at `out` when the export fails.
GisExportResult ExportGis(const std::filesystem::path& out, GisContent what,
                          const std::string& driver, const Project& project, const TinStore& tin,
                          const std::filesystem::path& projectPath, Feedback& progress);

}  // namespace varn
