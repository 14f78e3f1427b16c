// Writes the small project the fuzz targets start from (fixture/fuzz.*) and
// the seed corpus of every target (corpus/NAME/), cut out of the sample
// project and taken from the program's data files. The seeds stay small, so
// that the fuzzers mutate what matters rather than thousands of points.
//
// usage: varn-fuzz-seeds SAMPLE.kpd5 DATADIR FUZZDIR

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "commands/ContourCommands.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "fuzz/FuzzHarness.h"
#include "interchange/LandXmlExport.h"
#include "projectfile/ProjectWriter.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// The piece of the sample that is kept, in metres of northing (X) and
// easting (Y): a parcel, a fence, a triangulation pillar with its name, a
// label, and the hillside around them.
constexpr double kXMin = 4'420'135.0, kXMax = 4'420'232.0;
// With the X bounds this keeps a box 97 m by 90 m (4420232 − 4420135, 480340 − 480250). Inside and
// every table filter below include the bounds, so a record exactly on an edge is kept.
constexpr double kYMin = 480'250.0, kYMax = 480'340.0;

// Tests points and, through PointTable.Slot, triangle vertices. Survey, triangulation and text
// records repeat the same test because they are other record types.
bool Inside(const PointRecord& p) {
  return p.x >= kXMin && p.x <= kXMax && p.y >= kYMin && p.y <= kYMax;
}

// Copies the characters byte for byte, with their line endings, so a seed holds exactly this text
// and no terminator.
Bytes TextBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Creates the folder first, because corpus/NAME/ does not exist before a target's first seed.
void Write(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  fuzz::WriteBytes(path, bytes);
}

// The sample's point indices that are kept, old index to new.
using IndexMap = std::map<std::int32_t, std::int32_t>;

// Filters through a copy of each record, so the predicate may rewrite the copy (Remap renumbers
// indices) and the rewritten copy is what is kept. Assign then replaces the whole table.
template <class R>
void Keep(Table<R>& table, const auto& keep) {
  std::vector<R> kept;
  for (const R& record : table.Records()) {
    R copy = record;
    if (keep(copy)) kept.push_back(std::move(copy));
  }
  table.Assign(std::move(kept));
}

// Reports whether the old index was kept; on a miss the index is left as it was and the caller
// drops the record. If old points 7 and 12 were the first two inside, 12 becomes 2.
bool Remap(std::int32_t& index, const IndexMap& map) {
  const auto found = map.find(index);
  if (found == map.end()) return false;
  index = found->second;
  return true;
}

// Points are cut first because lines, symbols and regions survive only when all their indices are
// in `points`, which this fills for the caller.
Project CutProject(const Project& sample, IndexMap& points) {
  Project small = sample;
  std::vector<PointRecord> kept;
  // The new index is the kept count after the push, so the first point inside becomes 1 and the
  // rest follow in sample order.
  for (int i = 1; i <= sample.PointTable.Count(); ++i) {
    const PointRecord& p = sample.PointTable.Load(i);
    if (!Inside(p)) continue;
    kept.push_back(p);
    points[i] = static_cast<std::int32_t>(kept.size());
  }
  small.PointTable.Assign(std::move(kept));
  const auto insideSurvey = [](const SurveyPointRecord& p) {
    return p.x >= kXMin && p.x <= kXMax && p.y >= kYMin && p.y <= kYMax;
  };
  Keep(small.TraverseTable, insideSurvey);
  Keep(small.TriangulationTable, insideSurvey);
  Keep(small.LineTable,
       [&](LineRecord& l) { return Remap(l.start, points) && Remap(l.end, points); });
  Keep(small.SymbolTable, [&](SymbolRecord& s) { return Remap(s.point, points); });
  // Empty optional slots are dropped here, so the cut text and region tables hold no gaps.
  Keep(small.TextTable, [](std::optional<TextRecord>& t) {
    return t && t->x >= kXMin && t->x <= kXMax && t->y >= kYMin && t->y <= kYMax;
  });
  // A region survives only when every vertex does; one missing vertex drops the whole region.
  Keep(small.RegionTable, [&](std::optional<RegionRecord>& r) {
    if (!r) return false;
    for (std::int32_t& v : r->vertices) {
      if (!Remap(v, points)) return false;
    }
    return true;
  });
  // The piece holds none of the sample's symbols; one on its first point
  // lets the fuzzers reach symbol drawing.
  small.CurrentSymbol = SymbolRecord{};
  small.CurrentSymbol.point = 1;
  small.CurrentSymbol.symbol = 1;
  // Point 1 is the first kept point under the new numbering.
  small.AddSymbol();
  // Current, clip and full limits all become the box, so a full view of the small project frames
  // exactly the kept piece.
  small.Limits.XMin = small.Limits.ClipXMin = small.Limits.FullXMin = kXMin;
  small.Limits.XMax = small.Limits.ClipXMax = small.Limits.FullXMax = kXMax;
  small.Limits.YMin = small.Limits.ClipYMin = small.Limits.FullYMin = kYMin;
  small.Limits.YMax = small.Limits.ClipYMax = small.Limits.FullYMax = kYMax;
  return small;
}

// The triangles with all three vertices kept, renumbered, with their
// vertices as point numbers (named points keep their large numbers) and
// neighbours that were cut away turned into outer edges.
Bytes CutTriangles(const Session& sample) {
  const TinStore& tin = sample.tin;
  // The vertex values index the sample's point table; they are replaced by point numbers below.
  const auto kept = [&](const TriangleRecord& t) {
    for (const std::int32_t v : t.vertex) {
      if (!Inside(sample.project.PointTable.Slot(v))) return false;
    }
    return true;
  };
  // The right side is evaluated before operator[] inserts, so kept triangles are numbered from 1
  // in old order: kept triangles 3, 8 and 9 become 1, 2 and 3.
  std::map<std::int32_t, std::int32_t> numbers;
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    if (kept(tin.Triangle(i))) numbers[i] = static_cast<std::int32_t>(numbers.size() + 1);
  }
  Bytes bytes;
  for (const auto& [old, number] : numbers) {
    TriangleRecord t = tin.Triangle(old);
    // A cancelled triangle keeps that state in the file as a negative number.
    t.number = t.Cancelled() ? -number : number;
    for (std::int32_t& v : t.vertex) v = sample.project.PointTable.Slot(v).number;
    // Any neighbour that is not a kept triangle becomes kOutside, so a cut edge reads as the
    // border of the TIN.
    for (std::int32_t& n : t.neighbour) {
      const auto found = numbers.find(n);
      n = found == numbers.end() ? TriangleRecord::kOutside : found->second;
    }
    AppendRecord(t, bytes);
  }
  return bytes;
}

// The five corners lie 6 m inside the box; the third sits on the side at the largest X, halfway in
// Y (480295). The first line reads "1 4420141.000 480256.000", with CRLF.
std::string BoundaryText() {
  const double inset = 6.0;
  const std::vector<std::pair<double, double>> corners = {
      {kXMin + inset, kYMin + inset}, {kXMax - inset, kYMin + inset},
      {kXMax - inset, (kYMin + kYMax) / 2}, {kXMax - inset, kYMax - inset},
      {kXMin + inset, kYMax - inset}};
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(3);
  int number = 1;
  for (const auto& [x, y] : corners) text << number++ << ' ' << x << ' ' << y << "\r\n";
  return text.str();
}

// Writes at most the first 40 points as "number x y z", then the "--" line the legacy target
// splits on, then two symbol lines on the first point.
std::string LegacyText(const Project& project) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(3);
  for (int i = 1; i <= project.PointTable.Count() && i <= 40; ++i) {
    const PointRecord& p = project.PointTable.Load(i);
    text << p.number << ' ' << p.x << ' ' << p.y << ' ' << p.z << '\n';
  }
  text << "--\n";
  const PointRecord& first = project.PointTable.Load(1);
  text << first.number << " 1 1\n" << first.number << " 2 3\n";
  return text.str();
}

// Holds several sections with integer, text and boolean values (both 1 and true), a comment line,
// a key containing a slash and a value containing a comma, all in CRLF lines.
constexpr std::string_view kIni =
    "[Goruntu]\r\nNoktaPunto=8\r\nKotPunto=7\r\nPoligonFont=Arial\r\nNoktaBold=1\r\n"
    "ZeminRengi=16777215\r\nInceMunhaniRengi=32768\r\n; yorum\r\n[Acik/Kapali]\r\nBina=1\r\n"
    "Ada/Parsel=true\r\nTarama=0\r\n[Bolge]\r\nOtomatikYon=1\r\nTaramaYon=45\r\n[Diger]\r\n"
    "OtomatikKayit=10\r\nROff=0,5\r\negFontce=0.8\r\nOnay=1\r\n";

// Scripts over the small project: clicks fall on its TIN.
// A LandXML surface of five points around a middle one; with faces (one of
// them cancelled) it is imported as it stands, without faces triangulated.
std::string SquareSurface(const std::string& faces) {
  // Four points lie on a 10 by 10 square and a fifth, the lowest, at its centre. The faces text
  // goes into Faces unchanged, so an empty string gives points only.
  return "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
         "version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units><Surfaces><Surface "
         "name=\"s\"><Definition surfType=\"TIN\"><Pnts><P id=\"1\">0 0 10</P><P id=\"2\">10 0 "
         "11</P><P id=\"3\">10 10 12</P><P id=\"4\">0 10 13</P><P id=\"5\">5 5 9</P></Pnts><Faces>" +
         faces + "</Faces></Definition></Surface></Surfaces></LandXML>\n";
}

// Each pair is the file name and the script. The first value of every click lies in the Y range
// and the second in the X range, so each click falls inside the box.
const std::vector<std::pair<std::string, std::string>> kScripts = {
    {"cancel_restore",
     "window 200 150\ncommand 14401\nclick 480290 4420180\nkey Esc\ncommand 14410\nanswer yes\n"},
    {"edge_length", "command 14406\ninput 8\n"},
    {"move_point", "command 14302\nclick 480290 4420180\nclick 480292 4420182\nkey Esc\nsave\n"},
    {"elevation", "command 14301\nclick 480290 4420180\ninput 905.25\nkey Esc\n"},
    {"add_point", "command 14310\nclick 480291 4420181\ninput 906\nkey Esc\nsave\n"},
    {"zoom", "command 10201\nclick 480260 4420140\nclick 480330 4420220\nkey F5\n"},
    {"contours",
     "command 14502\nset EdMunAr 2\nset EdKacMun 5\ndialog ok\ncommand 14504\ndialog cancel\n"},
    {"zero_elevations", "command 14309\nanswer yes\n"},
};

// Any failure throws and main prints it. The order matters: the fixture is written, reopened and
// contoured before any corpus file is read from it.
int MakeSeeds(const fs::path& samplePath, const fs::path& dataDir, const fs::path& fuzzDir) {
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Session sample(port);
  // The transcript holds what the load reported, so it becomes the error text.
  if (!OpenProject(sample, samplePath)) throw std::runtime_error(transcript.str());
  IndexMap points;
  Project small = CutProject(sample.project, points);

  const fs::path fixture = fuzzDir / "fixture";
  fs::create_directories(fixture);
  const fs::path stem = fixture / "fuzz";
  WriteProjectFile(fs::path(stem).concat(".kpd5"), small, {}, port);
  Write(fs::path(stem).concat(".ucg"), CutTriangles(sample));
  // The named-point map is copied whole, not cut.
  fs::copy_file(fs::path(samplePath).replace_extension(".upn"), fs::path(stem).concat(".upn"),
                fs::copy_options::overwrite_existing);
  Write(fs::path(stem).concat(".snr"), TextBytes(BoundaryText()));

  Session cut(port);
  if (!OpenProject(cut, fs::path(stem).concat(".kpd5"))) {
    throw std::runtime_error(transcript.str());
  }
  // The cut TIN must load and validate, or the fuzzers would start from a broken fixture.
  if (!cut.tin.Validate().empty()) throw std::runtime_error("the cut TIN does not validate");
  cut.contours.ContourInterval = 5.0;
  cut.contours.LabelEvery = 2;
  // No .MUN5 is written directly here; this contour run comes before fuzz.MUN5 is read for the
  // corpus below.
  GenerateContours(cut, 2);
  const int triangles = cut.tin.TriangleCount();
  const std::string surface =
      LandXmlText(cut.project, cut.tin, "fuzz", {.date = "2026-01-01", .time = "00:00:00"});
  cut.tin.Close();
  // Removal comes after Close, and fs::remove returns false for a file that is not there.
  for (const char* leftover : {".~und", ".~red", ".~UN"}) {
    fs::remove(fs::path(stem).concat(leftover));
  }

  const fs::path corpus = fuzzDir / "corpus";
  const auto seed = [&](const std::string& target, const std::string& name, const Bytes& bytes) {
    Write(corpus / target / name, bytes);
  };
  // These seeds are read back from the fixture folder, so each matches byte for byte the file
  // PlaceProject writes for its extension.
  for (const auto& [target, extension] :
       std::vector<std::pair<std::string, std::string>>{{"project_file", ".kpd5"},
                                                        {"triangle_file", ".ucg"},
                                                        {"named_points", ".upn"},
                                                        {"contour_file", ".MUN5"},
                                                        {"boundary", ".snr"}}) {
    seed(target, "fuzz" + extension, ReadWholeFile(fs::path(stem).concat(extension)));
  }
  seed("ini", "legacy.ini", TextBytes(kIni));
  for (const char* font : {"velka.fnt", "roman.fnt"}) {
    seed("fonts", font, ReadWholeFile(dataDir / font));
  }
  seed("line_types", "VELKA.SBI", ReadWholeFile(dataDir / "VELKA.SBI"));
  seed("symbols", "VELKA.SBI5", ReadWholeFile(dataDir / "VELKA.SBI5"));
  for (const auto& [name, script] : kScripts) seed("script", name + ".txt", TextBytes(script));
  seed("legacy_project", "points.txt", TextBytes(LegacyText(small)));
  seed("landxml", "fixture_surface.xml", TextBytes(surface));
  // The face marked i="1" is the cancelled one, as the SquareSurface comment says.
  seed("landxml", "square_faces.xml",
       TextBytes(SquareSurface("<F>1 2 5</F><F>2 3 5</F><F i=\"1\">3 4 5</F><F>4 1 5</F>")));
  seed("landxml", "points_only.xml", TextBytes(SquareSurface("")));
  std::cout << stem.string() << ": " << small.PointTable.Count() << " nokta, "
            << triangles << " üçgen\n";
  return 0;
}

}  // namespace
}  // namespace varn

// Returns 2 for a wrong argument count, 1 for any exception, otherwise the result of MakeSeeds.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "kullanım: varn-fuzz-seeds ÖRNEK.kpd5 VERİ_KLASÖRÜ FUZZ_KLASÖRÜ\n";
    return 2;
  }
  try {
    return varn::MakeSeeds(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
