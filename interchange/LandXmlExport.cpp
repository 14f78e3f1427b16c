/*
 * Builds a LandXML document of the project's TIN with pugixml and writes it to a file. LandXmlText
 * assembles the root with units, the coordinate system and one surface. The surface's boundary,
 * points and faces come from the TIN store and the point table, and the function counts what it
 * writes. WriteLandXml stamps the document with the local date and time, refuses to write when
 * there are no faces, and otherwise writes the text atomically. Only points used by a non-void
 * triangle are listed.
 */
#include "interchange/LandXmlExport.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <vector>

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "interchange/LandXmlNames.h"
#include "interchange/ProjectCrs.h"
#include "model/CoordinateReadout.h"
#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

constexpr std::string_view kExporting = "LandXML yazılıyor";

// Separates the numbers of one list with single spaces; the first number gets none.
void AppendNumber(std::string& out, double value) {
  if (!out.empty()) out += ' ';
  out += FormatShortest(value);
}

void AddUnits(pugi::xml_node root) {
  pugi::xml_node metric = root.append_child("Units").append_child("Metric");
  metric.append_attribute("areaUnit") = "squareMeter";
  metric.append_attribute("linearUnit") = "meter";
  metric.append_attribute("volumeUnit") = "cubicMeter";
  metric.append_attribute("temperatureUnit") = "celsius";
  metric.append_attribute("pressureUnit") = "milliBars";
  metric.append_attribute("angularUnit") = "decimal degrees";
  metric.append_attribute("directionUnit") = "decimal degrees";
}

void AddCoordinateSystem(pugi::xml_node root, const Project& project) {
  const ProjectCrs crs = CrsOfZone(ZoneOf(project.Parameters));
  pugi::xml_node system = root.append_child("CoordinateSystem");
  system.append_attribute("name") = crs.name.c_str();
  if (crs.epsg != 0) system.append_attribute("epsgCode") = std::to_string(crs.epsg).c_str();
  system.append_attribute("ogcWktCode") = crs.wkt.c_str();
  if (!crs.datum.empty()) system.append_attribute("horizontalDatum") = crs.datum.c_str();
  if (!crs.ellipsoid.empty()) system.append_attribute("ellipsoidName") = crs.ellipsoid.c_str();
}

void AddBoundary(pugi::xml_node surface, const TinStore& tin) {
  if (tin.Boundary.Vertices.empty()) return;
  pugi::xml_node boundary =
      surface.append_child("SourceData").append_child("Boundaries").append_child("Boundary");
  boundary.append_attribute("name") = "Sınır";
  boundary.append_attribute("bndType") = "outer";
  boundary.append_attribute("edgeTrim") = "true";
  std::string list;
  // Each vertex adds its x and then its y, so two vertices give four numbers in one flat list.
  for (const WorldPoint& p : tin.Boundary.Vertices) {
    AppendNumber(list, p.x);
    AppendNumber(list, p.y);
  }
  boundary.append_child("PntList2D").text() = list.c_str();
}

// The point-table entries the triangles use, ascending.
std::vector<std::int32_t> UsedPoints(const TinStore& tin) {
  // Indexed by point-table entry with slot 0 unused, so entry i lives at used[i]. Vertex indices
  // outside 1..TinPointCount are ignored.
  std::vector<bool> used(static_cast<std::size_t>(tin.TinPointCount) + 1, false);
  for (const TriangleRecord& t : tin.Triangles()) {
    if (IsVoidTriangle(t)) continue;
    for (const std::int32_t v : t.vertex) {
      if (v >= 1 && v <= tin.TinPointCount) used[static_cast<std::size_t>(v)] = true;
    }
  }
  std::vector<std::int32_t> entries;
  // Walking the flags in order gives the entries ascending, each once, however many triangles
  // share a vertex.
  for (std::int32_t i = 1; i <= tin.TinPointCount; ++i) {
    if (used[static_cast<std::size_t>(i)]) entries.push_back(i);
  }
  return entries;
}

void AddDefinition(pugi::xml_node surface, const Project& project, const TinStore& tin,
                   LandXmlExportCounts& counts) {
  pugi::xml_node definition = surface.append_child("Definition");
  definition.append_attribute("surfType") = "TIN";
  const std::vector<std::int32_t> entries = UsedPoints(tin);
  // With no used points, elevMin and elevMax are left out.
  if (!entries.empty()) {
    // The projection compares the entries by elevation, but minmax returns entries, so their z is
    // looked up again for formatting.
    const auto [low, high] = std::ranges::minmax(
        entries, {}, [&](std::int32_t i) { return project.PointTable.Slot(i).z; });
    std::string text;
    AppendNumber(text, project.PointTable.Slot(low).z);
    definition.append_attribute("elevMin") = text.c_str();
    text.clear();
    AppendNumber(text, project.PointTable.Slot(high).z);
    definition.append_attribute("elevMax") = text.c_str();
  }
  pugi::xml_node pnts = definition.append_child("Pnts");
  for (const std::int32_t i : entries) {
    const PointRecord& p = project.PointTable.Slot(i);
    pugi::xml_node node = pnts.append_child("P");
    // The id is the point's own number, not its table entry, so the faces must refer to points by
    // number too.
    node.append_attribute("id") = p.number;
    // A name is added only when the TIN store has one for this number.
    if (const auto name = tin.NamedPointName(p.number)) {
      node.append_attribute("name") = name->c_str();
    }
    std::string text;
    AppendNumber(text, p.x);
    AppendNumber(text, p.y);
    AppendNumber(text, p.z);
    node.text() = text.c_str();
  }
  counts.points = static_cast<int>(entries.size());
  pugi::xml_node faces = definition.append_child("Faces");
  for (const TriangleRecord& t : tin.Triangles()) {
    if (IsVoidTriangle(t)) continue;
    pugi::xml_node face = faces.append_child("F");
    // A cancelled face carries i="1", LandXML's invisible-face flag; ordinary faces get no
    // attribute.
    if (t.Cancelled()) {
      face.append_attribute("i") = 1;
      ++counts.cancelled;
    }
    std::string text;
    for (const std::int32_t v : t.vertex) {
      if (!text.empty()) text += ' ';
      // Each corner is translated from table entry to point number, matching the ids of the P
      // elements.
      text += std::to_string(project.PointTable.Slot(v).number);
    }
    face.text() = text.c_str();
    ++counts.faces;
  }
}

}  // namespace

LandXmlStamp LandXmlNow() {
  // localtime_r gives local time without shared static state; the formats yield year-month-day and
  // hours:minutes:seconds.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  char time[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return {date, time};
}

std::string LandXmlText(const Project& project, const TinStore& tin, const std::string& surfaceName,
                        const LandXmlStamp& stamp, LandXmlExportCounts* counts) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child(kLandXml);
  root.append_attribute("xmlns") = kLandXmlNamespace;
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xsi:schemaLocation") = kLandXmlSchemaLocation;
  root.append_attribute("version") = "1.2";
  root.append_attribute("date") = stamp.date.c_str();
  root.append_attribute("time") = stamp.time.c_str();
  root.append_attribute("language") = "turkish";
  AddUnits(root);
  AddCoordinateSystem(root, project);
  root.append_child("Application").append_attribute("name") = "Varn";
  pugi::xml_node surface = root.append_child("Surfaces").append_child("Surface");
  surface.append_attribute("name") = surfaceName.c_str();
  AddBoundary(surface, tin);
  // Counts are gathered in a local tally and copied out only when the caller asked for them.
  LandXmlExportCounts tally;
  AddDefinition(surface, project, tin, tally);
  if (counts) *counts = tally;
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::string WriteLandXml(const std::filesystem::path& path, const Project& project,
                         const TinStore& tin, const std::filesystem::path& projectPath,
                         Feedback& progress, LandXmlExportCounts* counts) {
  progress.ShowProgress(kExporting, 0);
  LandXmlExportCounts tally;
  const std::string text =
      LandXmlText(project, tin, projectPath.stem().string(), LandXmlNow(), &tally);
  // Counts are handed back even when nothing is written, so a caller can see zero faces.
  if (counts) *counts = tally;
  // The whole document is built before this check, so an empty network still costs one pass and
  // leaves no file.
  if (tally.faces == 0) {
    progress.HideProgress();
    return "Projede üçgen ağı yok; " + path.string() + " yazılmadı.";
  }
  progress.ShowProgress(kExporting, 50);
  const bool written = WriteFileAtomically(
      path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  progress.HideProgress();
  // A failed write returns a message; an empty string means the file was written.
  if (!written) return path.string() + " dosyası yazılamadı.";
  return {};
}

}  // namespace varn
