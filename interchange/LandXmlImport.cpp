/*
 * Turns a LandXML document into a new project. ReadLandXmlSurface parses the bytes with pugixml
 * and finds the first TIN surface. It reads that surface's points, scaled to metres by the file's
 * linear unit, and its faces, takes the projection zone from the file's coordinate system, and
 * sorts the points by number with the face corners remapped to match. Import then triangulates the
 * points if the surface has no faces; otherwise it builds the triangle network from the faces as
 * given, and in both cases writes the project. Every defect is thrown as TriangulationError
 * through Refuse, and ImportLandXml runs Import through GuardedImport.
 */
#include "interchange/LandXmlImport.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/FileIo.h"
#include "interchange/GuardedImport.h"
#include "interchange/LandXmlNames.h"
#include "interchange/ProjectCrs.h"
#include "model/Project.h"
#include "triangulation/PointsFile.h"
#include "triangulation/SurveyProject.h"
#include "triangulation/TriangulatePointsFile.h"
#include "triangulation/TriangulatedProjectFiles.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

// Coordinates beyond this are no survey's.
constexpr double kFarthest = 1e9;

// Refuse never returns, so LinearUnit and TinSurface can end with a call to it instead of a return
// statement.
[[noreturn]] void Refuse(const std::string& why) {
  throw TriangulationError(why);
}

// The name without a namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  // Names are compared without their prefix, so "lx:P" and "P" both give "P".
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Returns the first element child with that local name, skipping text and comment nodes, or an
// empty node that tests false. On an empty parent the loop finds nothing and the result is empty
// again.
pugi::xml_node Child(const pugi::xml_node& parent, std::string_view name) {
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  }
  return {};
}

std::vector<pugi::xml_node> Children(const pugi::xml_node& parent, std::string_view name) {
  std::vector<pugi::xml_node> found;
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) found.push_back(child);
  }
  return found;
}

// Runs of spaces, tabs, CR and LF count as one separator, and leading or trailing ones give no
// word, so "  1 2\n3 " yields three words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::strchr(" \t\r\n", text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !std::strchr(" \t\r\n", text[end])) ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must parse, so "12.5m" fails. Infinities, NaN and magnitudes above kFarthest are
// rejected as well; from_chars also refuses a leading plus sign.
std::optional<double> Number(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
      std::fabs(value) > kFarthest) {
    return std::nullopt;
  }
  return value;
}

// Metres per unit of the file's lengths.
double LinearUnit(const pugi::xml_node& root) {
  const pugi::xml_node units = Child(root, "Units");
  if (!units) return 1;
  const pugi::xml_node system =
      Child(units, "Metric") ? Child(units, "Metric") : Child(units, "Imperial");
  if (!system) return 1;
  const std::string_view unit = system.attribute("linearUnit").value();
  constexpr struct {
    std::string_view name;
    double metres;
  } kUnits[] = {{"meter", 1},        {"millimeter", 0.001}, {"centimeter", 0.01},
                {"kilometer", 1000}, {"foot", 0.3048},      {"USSurveyFoot", 1200.0 / 3937},
                {"inch", 0.0254},    {"mile", 1609.344}};
  for (const auto& u : kUnits) {
    if (unit == u.name) return u.metres;
  }
  // An unknown unit is refused rather than guessed, because a wrong scale would silently distort
  // every coordinate.
  Refuse("LandXML dosyasının uzunluk birimi tanınmıyor: \"" + std::string(unit) + "\".");
}

std::optional<ProjectionZone> ZoneOfFile(const pugi::xml_node& root) {
  const pugi::xml_node system = Child(root, "CoordinateSystem");
  if (!system) return std::nullopt;
  // as_int(0) yields 0 when epsgCode is missing, ZoneOfEpsg rejects 0, and the WKT is tried next.
  // When neither matches, the project's own settings stay as they are.
  if (const auto zone = ZoneOfEpsg(system.attribute("epsgCode").as_int(0))) return zone;
  return ZoneOfWkt(system.attribute("ogcWktCode").value());
}

// Searches every Surfaces group in document order and takes the first Surface whose Definition has
// surfType "TIN"; other surface types are passed over.
pugi::xml_node TinSurface(const pugi::xml_node& root) {
  for (const pugi::xml_node surfaces : Children(root, "Surfaces")) {
    for (const pugi::xml_node surface : Children(surfaces, "Surface")) {
      const pugi::xml_node definition = Child(surface, "Definition");
      if (definition && std::string_view(definition.attribute("surfType").value()) == "TIN") {
        return surface;
      }
    }
  }
  Refuse("LandXML dosyasında üçgen ağı (TIN) yüzeyi yok.");
}

// A point id as a point number, if it is one.
std::optional<std::int32_t> NumberOfId(std::string_view id) {
  // Only a plain decimal from 1 to kLargestPointNumber qualifies: "007" gives 7, while "P7", "0"
  // and "-3" do not.
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size() || number < 1 ||
      number > kLargestPointNumber) {
    return std::nullopt;
  }
  return number;
}

// positionOfId maps each id, exactly as written, to its index in points; Faces resolves corners
// through it. renumbered is set as soon as one point gets a new number.
struct ReadPoints {
  std::vector<PointRecord> points;
  std::unordered_map<std::string, std::int32_t> positionOfId;
  bool renumbered = false;
};

ReadPoints Points(const pugi::xml_node& definition, double metres) {
  ReadPoints read;
  std::vector<bool> fits;
  std::unordered_set<std::int32_t> taken;
  // If there is no Pnts element, pnts is empty, the loop does nothing and the refusal for an empty
  // surface follows.
  const pugi::xml_node pnts = Child(definition, "Pnts");
  for (const pugi::xml_node p : Children(pnts, "P")) {
    const std::string id = p.attribute("id").value();
    const std::string where = "LandXML yüzeyinin " + std::to_string(read.points.size() + 1) +
                              ". noktası (id=\"" + id + "\")";
    if (id.empty()) Refuse(where + " numarasız.");
    const std::vector<std::string_view> words = Words(p.child_value());
    std::array<std::optional<double>, 3> values{};
    // Anything other than exactly three words leaves the values empty, so the check below refuses
    // the point.
    if (words.size() == 3) {
      for (std::size_t k = 0; k < 3; ++k) values[k] = Number(words[k]);
    }
    if (!values[0] || !values[1] || !values[2]) {
      Refuse(where + " kuzey, doğu ve kot olarak üç sayı değil: \"" + std::string(p.child_value()) +
             "\".");
    }
    const auto position = static_cast<std::int32_t>(read.points.size());
    // A repeated id is refused before its record is added, so each id stays tied to one position.
    if (!read.positionOfId.emplace(id, position).second) Refuse(where + " ikinci kez geçiyor.");
    PointRecord point;
    // LandXML lists northing first, so the first value goes to x and the second to y.
    point.x = *values[0] * metres;
    point.y = *values[1] * metres;
    point.z = *values[2] * metres;
    const std::optional<std::int32_t> number = NumberOfId(id);
    // An id keeps its number only if it is valid and the number is still free. If "7" comes first
    // and "007" later, the second point is renumbered even though its id text differs.
    const bool kept = number && taken.insert(*number).second;
    point.number = kept ? *number : 0;
    fits.push_back(kept);
    read.points.push_back(point);
  }
  if (read.points.empty()) Refuse("LandXML yüzeyinde nokta yok.");
  // Ids that are no point numbers get the numbers after the largest one kept.
  std::int32_t next = taken.empty() ? 0 : *std::ranges::max_element(taken);
  for (std::size_t i = 0; i < read.points.size(); ++i) {
    if (fits[i]) continue;
    if (next >= kLargestPointNumber) Refuse("LandXML yüzeyinde çok fazla nokta var.");
    read.points[i].number = ++next;
    read.renumbered = true;
  }
  return read;
}

// Reads the F elements of every Faces group. Corner ids are looked up as exact text, so "7" and
// "007" are different points. A definition without faces returns an empty list.
std::vector<NetworkFace> Faces(const pugi::xml_node& definition, const ReadPoints& read) {
  std::vector<NetworkFace> faces;
  for (const pugi::xml_node group : Children(definition, "Faces")) {
    for (const pugi::xml_node f : Children(group, "F")) {
      const std::string where = "LandXML yüzeyinin " + std::to_string(faces.size() + 1) +
                                ". üçgeni (\"" + std::string(f.child_value()) + "\")";
      const std::vector<std::string_view> words = Words(f.child_value());
      if (words.size() != 3) Refuse(where + " üç nokta numarası değil.");
      NetworkFace face;
      for (std::size_t k = 0; k < 3; ++k) {
        const auto found = read.positionOfId.find(std::string(words[k]));
        if (found == read.positionOfId.end()) {
          Refuse(where + " yüzeyde olmayan " + std::string(words[k]) + " noktasını gösteriyor.");
        }
        face.corner[k] = found->second;
      }
      // Only i="1" marks a face as cancelled; any other value, or no attribute, leaves the face
      // active.
      face.cancelled = f.attribute("i").as_int(0) == 1;
      faces.push_back(face);
    }
  }
  return faces;
}

// Puts the points in ascending order of their numbers, as a project keeps
// them, and makes the faces follow.
void SortByNumber(LandXmlSurface& surface) {
  // order lists the old positions sorted by number, and newPosition is its inverse. With numbers
  // [5, 2, 9], order is [1, 0, 2], and a corner at position 0 (number 5) becomes 1. Points has
  // made every number unique, so the sort is deterministic.
  std::vector<std::int32_t> order(surface.points.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::int32_t i) {
    return surface.points[static_cast<std::size_t>(i)].number;
  });
  std::vector<std::int32_t> newPosition(order.size());
  std::vector<PointRecord> sorted;
  sorted.reserve(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    newPosition[static_cast<std::size_t>(order[k])] = static_cast<std::int32_t>(k);
    sorted.push_back(surface.points[static_cast<std::size_t>(order[k])]);
  }
  surface.points = std::move(sorted);
  for (NetworkFace& face : surface.faces) {
    for (std::int32_t& c : face.corner) c = newPosition[static_cast<std::size_t>(c)];
  }
}

LandXmlImportResult Import(const std::filesystem::path& in, const std::filesystem::path& outKpd5,
                           InteractionPort& port) {
  // The output name is checked before anything is read.
  RequireProjectExtension(outKpd5);
  Bytes bytes;
  try {
    bytes = ReadWholeFile(in);
  } catch (const std::runtime_error&) {
    Refuse(in.string() + " dosyası okunamadı.");
  }
  LandXmlSurface surface = ReadLandXmlSurface(bytes);
  // The zone from the file is applied in both branches below, so a faceless surface gets the
  // file's projection too.
  const auto setup = [&](Project& project) {
    if (surface.zone) SetProjectZone(project.Parameters, *surface.zone);
  };
  LandXmlImportResult result;
  result.renumbered = surface.renumbered;
  // Without faces the points are triangulated anew, and the counts come from that triangulation.
  if (surface.faces.empty()) {
    const TriangulationResult made =
        TriangulateRead(std::move(surface.points), outKpd5, std::nullopt, port, nullptr, setup);
    result.points = made.points;
    result.triangles = made.triangles;
    result.cancelled = made.cancelled;
    result.ok = true;
    return result;
  }
  // The network and the counts are taken before the points are moved into the project below; after
  // the move they would be empty.
  const Bytes triangles = NetworkFromFaces(surface.points, surface.faces);
  result.points = static_cast<int>(surface.points.size());
  result.triangles = static_cast<int>(surface.faces.size());
  result.cancelled =
      static_cast<int>(std::ranges::count_if(surface.faces, &NetworkFace::cancelled));
  Project project;
  FillSurveyProject(std::move(surface.points), project);
  setup(project);
  WriteTriangulatedProject(outKpd5, project, triangles, port);
  result.ok = true;
  return result;
}

}  // namespace

LandXmlSurface ReadLandXmlSurface(ByteView bytes) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
  if (!parsed) {
    // The parse offset is zero-based, so one is added to give the user a byte count that starts at
    // 1.
    Refuse("Dosya okunabilir bir XML değil (" + std::to_string(parsed.offset + 1) +
           ". baytta bozuk); LandXML olarak açılamadı.");
  }
  const pugi::xml_node root = document.document_element();
  if (LocalName(root) != kLandXml) Refuse("Dosya bir LandXML dosyası değil.");
  const double metres = LinearUnit(root);
  const pugi::xml_node surfaceNode = TinSurface(root);
  const pugi::xml_node definition = Child(surfaceNode, "Definition");
  LandXmlSurface surface;
  surface.name = surfaceNode.attribute("name").value();
  // Points must be read before Faces, which resolves corners through positionOfId; the points are
  // moved out only after that.
  ReadPoints read = Points(definition, metres);
  surface.faces = Faces(definition, read);
  surface.points = std::move(read.points);
  surface.renumbered = read.renumbered;
  surface.zone = ZoneOfFile(root);
  // Sorting comes last so the face corners, already set, are remapped together with the points.
  SortByNumber(surface);
  return surface;
}

LandXmlImportResult ImportLandXml(const std::filesystem::path& in,
                                  const std::filesystem::path& outKpd5, InteractionPort& port) {
  return GuardedImport(in, port, [&] { return Import(in, outKpd5, port); });
}

}  // namespace varn
