/*
 * Imports a project of an older version. The ".PRJ" record is looked for beside the file, then in
 * the data directory. The parameters are built from it and the optional ".INI", the project is
 * cleared and given the default layers, and the ".XYZ" points and ".SEM" symbols are read if
 * present. The limits start inverted at plus and minus kNoExtent so that each point widens them;
 * RoundLegacyLimits later rounds them and spots a project without points by XMin still at
 * kNoExtent. A bad line throws ImportError, which is shown through the port and makes the import
 * return false.
 */
#include "projectfile/LegacyImport.h"

#include <fstream>
#include <sstream>

#include "base/FileIo.h"
#include "base/FindFile.h"
#include "base/IniFile.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "messages/Catalogues.h"
#include "model/DefaultLayers.h"
#include "model/LegacySettings.h"
#include "model/Project.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr double kNoExtent = 1e20;

// A text file's data lines split into blank-separated words; an unreadable
// line ends the import with its file name, number and text.
struct ImportError {
  std::string message;
};

// Lines without words are skipped but still counted, so the reported number is the line's place in
// the file. A line with another word count throws with that number and its text. A file that fails
// to open gives no lines.
std::vector<std::vector<std::string>> ReadWords(const fs::path& file, std::size_t words) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<std::string>> lines;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream split(line);
    std::vector<std::string> found;
    for (std::string word; split >> word;) found.push_back(word);
    if (found.empty()) continue;
    if (found.size() != words) {
      throw ImportError{file.string() + " satır " + std::to_string(number) + ": " + line};
    }
    lines.push_back(std::move(found));
  }
  return lines;
}

// Unwraps a parsed value, or throws ImportError quoting the file and the line's words joined by
// single blanks.
template <class T>
T Parsed(const std::optional<T>& value, const fs::path& file,
         const std::vector<std::string>& line) {
  if (!value) {
    std::string text;
    for (const std::string& w : line) text += (text.empty() ? "" : " ") + w;
    throw ImportError{file.string() + ": " + text};
  }
  return *value;
}

void ImportPoints(const fs::path& file, Project& project, InteractionPort& port) {
  port.ShowPrompt(std::string(CadMessage(Cad::kPointWord)) +
                  std::string(CadMessage(Cad::kReading)));
  // Cleared as soon as a number is not greater than the last stored one, equal numbers included,
  // so the table is sorted only when needed.
  bool ascending = true;
  ProjectLimits& limits = project.Limits;
  for (const auto& words : ReadWords(file, 4)) {
    PointRecord& p = project.CurrentPoint;
    p = PointRecord{};
    p.number = Parsed(ParseInteger(words[0]), file, words);
    p.x = Parsed(ParseReal(words[1]), file, words);
    p.y = Parsed(ParseReal(words[2]), file, words);
    p.z = Parsed(ParseReal(words[3]), file, words);
    const int count = project.PointTable.Count();
    // Load(count) is the last stored point; it is read before AddPoint, so it is the previous
    // point, not this one.
    if (count > 0 && project.PointTable.Load(count).number >= p.number) ascending = false;
    project.AddPoint();
    if (p.number > project.MaxPointNumber()) project.SetMaxPointNumber(p.number);
    limits.XMin = std::min(limits.XMin, p.x);
    limits.YMin = std::min(limits.YMin, p.y);
    limits.ZMin = std::min(limits.ZMin, p.z);
    limits.XMax = std::max(limits.XMax, p.x);
    limits.YMax = std::max(limits.YMax, p.y);
    limits.ZMax = std::max(limits.ZMax, p.z);
  }
  if (!ascending) {
    port.ShowPrompt(CadMessage(Cad::kSorting));
    // Sorts positions 1 through the count, since the table is 1-based.
    project.SortPointsByNumber(1, project.PointTable.Count());
  }
}

void ImportSymbols(const fs::path& file, Project& project, InteractionPort& port) {
  port.ShowPrompt(std::string(CadMessage(Cad::kSymbolWord)) +
                  std::string(CadMessage(Cad::kReading)));
  for (const auto& words : ReadWords(file, 3)) {
    const std::int32_t number = Parsed(ParseInteger(words[0]), file, words);
    // A result below 1 means the number is not among the points already imported, which is why
    // symbols are read after points.
    const int point = project.FindProjectPoint(number);
    if (point < 1)
      throw ImportError{file.string() + ": " + words[0] + std::string(CadMessage(Cad::kNotFound))};
    project.CurrentSymbol = SymbolRecord{};
    project.CurrentSymbol.point = point;
    project.CurrentSymbol.symbol =
        static_cast<std::int16_t>(Parsed(ParseInteger(words[1]), file, words));
    project.AddSymbol();
    // The layer is set on the record just added, the last in the table, rather than through
    // CurrentSymbol.
    project.SymbolTable.Edit(project.SymbolTable.Count()).layer =
        static_cast<std::int16_t>(Parsed(ParseInteger(words[2]), file, words));
  }
}

// The project's own file with `ext` wins; otherwise programFile plus ext in the data directory is
// used, for example VELKA.PRJ.
std::optional<fs::path> FindBesideOrInData(const fs::path& stem, const std::string& ext,
                                           const std::string& programFile) {
  if (auto own = FindExistingFile(WithExtension(stem, ext))) return own;
  return FindExistingFile(DataDirectory() / (programFile + ext));
}

}  // namespace

bool ImportLegacyProject(const fs::path& path, Project& project, InteractionPort& port) {
  const fs::path stem = WithExtension(path, "");
  const auto prj = FindBesideOrInData(stem, ".PRJ", "VELKA");
  if (!prj) {
    port.Message((DataDirectory() / "VELKA.PRJ").string() +
                 std::string(CadMessage(Cad::kNotFound)));
    return false;
  }
  try {
    const auto ini = FindExistingFile(WithExtension(path, ".INI"));
    Bytes record = ReadWholeFile(*prj);
    // Without an ".INI" an empty IniFile is passed, so the settings come from the record alone.
    project.Parameters = ImportLegacySettings(ini ? IniFile::Load(*ini) : IniFile(), record);
    project.Clear();
    project.LayerTable.Assign(DefaultLayers());
    project.Limits = ProjectLimits{};
    project.Limits.XMin = project.Limits.YMin = project.Limits.ZMin = kNoExtent;
    project.Limits.XMax = project.Limits.YMax = project.Limits.ZMax = -kNoExtent;
    if (const auto xyz = FindExistingFile(WithExtension(path, ".XYZ")))
      ImportPoints(*xyz, project, port);
    if (const auto sem = FindExistingFile(WithExtension(path, ".SEM")))
      ImportSymbols(*sem, project, port);
  } catch (const ImportError& error) {
    port.Message(error.message);
    return false;
  } catch (const std::exception&) {
    port.Message(prj->string() + std::string(CadMessage(Cad::kNotRead)));
    return false;
  }
  port.ShowPrompt("");
  return true;
}

void RoundLegacyLimits(Project& project) {
  ProjectLimits& l = project.Limits;
  // XMin still at kNoExtent means no point widened the limits. Z gets 0..1000 here but is not
  // rounded below.
  if (l.XMin == kNoExtent) {
    l.XMin = l.YMin = 0;
    l.XMax = l.YMax = 1000;
    l.ZMin = 0;
    l.ZMax = 1000;
  }
  // Rounds down to a hundred: 1234.5 gives 1200, and -1234.5 becomes -1334.5 and truncates to
  // -1300.
  const auto down = [](double v) {
    if (v < 0) v -= 100;
    return Trunc(v / 100) * 100;
  };
  // 1234.5 becomes 1334.5 and truncates to 1300; an exact 1200 becomes 1300.
  const auto up = [](double v) { return Trunc((v + 100) / 100) * 100; };
  l.XMin = down(l.XMin);
  l.YMin = down(l.YMin);
  l.XMax = up(l.XMax);
  l.YMax = up(l.YMax);
  // The clip and full extents take the rounded plan box; the Z limits stay as imported.
  l.ClipXMin = l.FullXMin = l.XMin;
  l.ClipYMin = l.FullYMin = l.YMin;
  l.ClipXMax = l.FullXMax = l.XMax;
  l.ClipYMax = l.FullYMax = l.YMax;
}

}  // namespace varn
