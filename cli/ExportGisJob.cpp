/*
 * Exports a project's contours, TIN or points for GIS programs. The arguments are parsed into a
 * Request, the project is opened in a session, and ExportGis writes the file with the chosen
 * driver. Failure messages go to stderr, and success prints one JSON line with the format, feature
 * count and coordinate system.
 */
#include <iostream>
#include <optional>
#include <string>

#include "cli/JobPort.h"
#include "cli/Jobs.h"
#include "commands/Session.h"
#include "interchange/GisExport.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli export-gis PROJE ÇIKTI --what contours|tin|points\n"
    "          [--format GPKG|\"ESRI Shapefile\"|GeoJSON|DXF]\n"
    "          (--format yoksa biçim ÇIKTI'nın uzantısından: .gpkg .shp .geojson .dxf)\n";

struct Request {
  std::string project;
  std::string out;
  GisContent what = GisContent::Contours;
  std::string driver;
};

std::optional<Request> ParseRequest(Args args) {
  if (args.size() < 2) return std::nullopt;
  Request request;
  request.project = args[0];
  request.out = args[1];
  std::optional<GisContent> what;
  std::string_view format;
  // After the two paths, options come in flag-value pairs; a flag without a value or an unknown
  // flag rejects the whole request.
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 == args.size()) return std::nullopt;
    if (args[i] == "--what") {
      what = ParseGisContent(args[i + 1]);
      if (!what) return std::nullopt;
    } else if (args[i] == "--format") {
      format = args[i + 1];
    } else {
      return std::nullopt;
    }
  }
  // With no --format, format stays empty and the usage text says the driver then follows the
  // output's extension; --what has no default here.
  const std::optional<std::string> driver = GisDriverFor(format, request.out);
  if (!what || !driver) return std::nullopt;
  request.what = *what;
  request.driver = *driver;
  return request;
}

}  // namespace

// The contours, the TIN or the points of a project for GIS programs.
int ExportGisJob(Args args) {
  const std::optional<Request> request = ParseRequest(args);
  if (!request) {
    std::cerr << kUsageText;
    return kUsage;
  }
  JobPort port;
  Session session(port);
  if (!OpenProjectForJob(session, request->project)) return kFailed;
  const GisExportResult result = ExportGis(request->out, request->what, request->driver,
                                           session.project, session.tin, session.projectPath, port);
  if (!result.ok) {
    std::cerr << result.message << '\n';
    return kFailed;
  }
  std::cout << "{\"format\": \"" << request->driver << "\", \"features\": " << result.features
            << ", \"crs\": \"" << result.crs << "\", \"epsg\": " << result.epsg << "}\n";
  return kDone;
}

}  // namespace varn::cli
