/*
 * Carries out the project menu's export and import items by asking every question through the
 * InteractionPort and passing the chosen paths to the interchange code. Chosen adds a missing
 * extension, MayWrite asks before an existing file is overwritten, and AskSampling and AskColumns
 * keep asking until they get a valid answer or a cancel. Each export ends with one port message
 * that names the written file and its counts, or gives the error text. ImportItem asks in a fixed
 * order (source file, any setting for that source, then the new project's name) and returns
 * nothing at the first cancel.
 */
#include "app/InterchangeItems.h"

#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/Numbers.h"
#include "base/Paths.h"
#include "commands/Session.h"
#include "interchange/CsvPoints.h"
#include "interchange/LandXmlExport.h"
#include "interchange/LandXmlImport.h"
#include "interchange/RasterImport.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// Filters are caption|pattern pairs; several patterns under one caption are joined by ';'.
constexpr std::string_view kLandXmlFilter = "LandXML|*.xml";
constexpr std::string_view kGisFilter =
    "GeoPackage|*.gpkg|Shapefile|*.shp|GeoJSON|*.geojson|DXF|*.dxf";
constexpr std::string_view kRasterFilter =
    "Yükseklik modeli|*.tif;*.tiff;*.asc;*.img;*.dem|Tüm dosyalar|*";
constexpr std::string_view kCsvFilter = "CSV|*.csv;*.txt";
// The pattern is upper case, while ImportItem gives a new project the lower-case ".kpd5" unless
// the name already ends in ".KPD5" in any case.
constexpr std::string_view kProjectFilter = "Proje 5.0|*.KPD5";

// The chosen name, with `extension` when it has none.
std::optional<fs::path> Chosen(const std::optional<std::string>& name, const char* extension) {
  // An empty name counts the same as a cancelled dialog.
  if (!name || name->empty()) return std::nullopt;
  fs::path path = *name;
  // Only a name without any extension gets one: "plan" becomes "plan.xml", but "plan.v2" already
  // has ".v2" and is left alone.
  if (!path.has_extension()) path += extension;
  return path;
}

bool MayWrite(InteractionPort& port, const fs::path& path) {
  // When the existence check itself fails, `ec` takes the error and exists returns false, so the
  // file counts as absent and no question is asked.
  std::error_code ec;
  return !fs::exists(path, ec) ||
         port.ConfirmDialog(path.string() + " dosyası var. Üzerine yazılsın mı?");
}

// Points, and any value not listed, falls through to "Noktalar" after the switch.
const char* ContentCaption(GisContent what) {
  switch (what) {
    case GisContent::Contours:
      return "Münhaniler";
    case GisContent::Tin:
      return "Üçgenler";
    case GisContent::Points:
      break;
  }
  return "Noktalar";
}

// The largest error for the raster's refinement; nothing when cancelled.
std::optional<RasterSampling> AskSampling(InteractionPort& port) {
  // Loops until a positive number or a cancel; "0", "-2" or text that ParseReal rejects shows the
  // message and asks again with the same default.
  while (true) {
    const std::optional<std::string> text = port.InputText("En büyük kot farkı (m):", "0.5");
    if (!text) return std::nullopt;
    const std::optional<double> error = ParseReal(*text);
    if (error && *error > 0) return RasterSampling{1, *error};
    port.Message("Kot farkı sıfırdan büyük bir sayı olmalı.");
  }
}

// "Y X Z" or "NO Y X Z": the header names of the columns; nothing when
// cancelled.
std::optional<CsvColumns> AskColumns(InteractionPort& port) {
  // The answer is split on whitespace: "Y X Z" gives three names and no number column, "NO Y X Z"
  // gives four with the first as the number column, and any other count asks again.
  while (true) {
    const std::optional<std::string> text = port.InputText("Sütunlar ([No] Y X Z):", "Y X Z");
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    if (names.size() == 3) return CsvColumns{std::nullopt, names[0], names[1], names[2]};
    if (names.size() == 4) return CsvColumns{names[0], names[1], names[2], names[3]};
    port.Message("Üç (Y X Z) ya da dört (No Y X Z) sütun adı yazın.");
  }
}

// For example, Made(120, 230, 4) gives "120 nokta, 230 üçgen (4 iptal)".
std::string Made(int points, int triangles, int cancelled) {
  return std::to_string(points) + " nokta, " + std::to_string(triangles) + " üçgen (" +
         std::to_string(cancelled) + " iptal)";
}

}  // namespace

void ExportLandXmlItem(Session& session, const std::string& directory) {
  InteractionPort& port = session.port;
  const std::optional<fs::path> out =
      Chosen(port.SaveFile("LandXML Olarak Kaydet", kLandXmlFilter, directory), ".xml");
  // A cancelled save dialog or a "Hayır" to the overwrite question ends the item with no message.
  if (!out || !MayWrite(port, *out)) return;
  LandXmlExportCounts counts;
  const std::string error =
      WriteLandXml(*out, session.project, session.tin, session.projectPath, port, &counts);
  port.Message(error.empty() ? out->string() + " yazıldı: " +
                                   Made(counts.points, counts.faces, counts.cancelled) + "."
                             : error);
}

void ExportGisItem(Session& session, GisContent what, const std::string& directory) {
  InteractionPort& port = session.port;
  const std::string title = std::string(ContentCaption(what)) + " CBS İçin Kaydet";
  // A bare name gets ".gpkg", so it is written as a GeoPackage.
  const std::optional<fs::path> out = Chosen(port.SaveFile(title, kGisFilter, directory), ".gpkg");
  if (!out) return;
  const std::optional<std::string> driver = GisDriverFor("", *out);
  // The extension is checked before the overwrite question, so nobody is asked about a file that
  // will not be written.
  if (!driver) {
    port.Message(out->string() + ": uzantı .gpkg, .shp, .geojson ya da .dxf olmalı.");
    return;
  }
  if (!MayWrite(port, *out)) return;
  const GisExportResult result =
      ExportGis(*out, what, *driver, session.project, session.tin, session.projectPath, port);
  // The coordinate system is added to the message only when the export reports one.
  const std::string crs = result.crs.empty() ? "" : ", " + result.crs;
  port.Message(result.ok ? out->string() + " yazıldı: " + std::to_string(result.features) +
                               " nesne" + crs + "."
                         : result.message);
}

std::optional<fs::path> ImportItem(InteractionPort& port, ImportSource source,
                                   const fs::path& openProject, const std::string& directory) {
  // Csv is the fallback of the chain, so any source other than LandXml and Raster uses the CSV
  // filter.
  const std::string_view filter = source == ImportSource::LandXml  ? kLandXmlFilter
                                  : source == ImportSource::Raster ? kRasterFilter
                                                                   : kCsvFilter;
  const std::optional<std::string> in = port.OpenFile("İçe Aktarılacak Dosya", filter, directory);
  if (!in) return std::nullopt;
  std::optional<RasterSampling> sampling;
  std::optional<CsvColumns> columns;
  // Each setting is asked for only for its own source; a cancel there stops before the project
  // name is asked for, and `sampling` or `columns` is dereferenced below only for the source that
  // filled it.
  if (source == ImportSource::Raster && !(sampling = AskSampling(port))) return std::nullopt;
  if (source == ImportSource::Csv && !(columns = AskColumns(port))) return std::nullopt;
  std::optional<fs::path> out =
      Chosen(port.SaveFile("Yeni Proje", kProjectFilter, directory), ".kpd5");
  if (!out) return std::nullopt;
  // "Plan.KPD5" is kept as typed; "plan.kpd" has an extension, so Chosen adds nothing, and it
  // becomes "plan.kpd5" here.
  if (UpperExtension(*out) != ".KPD5") out->replace_extension(".kpd5");
  std::error_code ec;
  // When the new file does not exist yet, equivalent sets `ec` and returns false, so only a name
  // that points at the open project's existing file is refused.
  if (!openProject.empty() && fs::equivalent(*out, openProject, ec)) {
    port.Message("Açık projenin üzerine yazılamaz; yeni proje için başka bir ad seçin.");
    return std::nullopt;
  }
  // The overwrite question comes only after the open-project check, so that project is never
  // offered for overwriting.
  if (!MayWrite(port, *out)) return std::nullopt;
  bool ok = false;
  std::string message;
  switch (source) {
    case ImportSource::LandXml: {
      const LandXmlImportResult r = ImportLandXml(*in, *out, port);
      ok = r.ok;
      message = r.ok ? Made(r.points, r.triangles, r.cancelled) : r.message;
      break;
    }
    case ImportSource::Raster: {
      const RasterImportResult r = ImportRaster(*in, *out, *sampling, port);
      ok = r.ok;
      message = r.ok ? Made(r.points, r.triangles, r.cancelled) : r.message;
      break;
    }
    case ImportSource::Csv: {
      const TriangulationResult r = ImportCsvPoints(*in, *out, *columns, std::nullopt, port);
      ok = r.ok;
      message = r.ok ? Made(r.points, r.triangles, r.cancelled) : r.message;
      break;
    }
  }
  // The user hears about every outcome here; on failure the message is the importer's own error
  // text.
  port.Message(ok ? out->string() + " oluşturuldu: " + message + "." : message);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace varn
