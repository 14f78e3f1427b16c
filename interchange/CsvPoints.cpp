/*
 * Reads surveyed points from a CSV file through OGR's CSV driver and passes them to the
 * points-file triangulation. The columns are found by case-insensitive header name before any row
 * is read. Each row is then parsed into a point, numbered from its column or by its position, and
 * checked against the numbers already seen. Every problem throws TriangulationError naming the
 * file and line, and GuardedImport turns that into the import result's message.
 */
#include "interchange/CsvPoints.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>

#include "base/Numbers.h"
#include "interchange/GdalDataset.h"
#include "interchange/GdalScope.h"
#include "interchange/GuardedImport.h"
#include "triangulation/PointsFile.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const std::string& why) {
  throw TriangulationError(why);
}

std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Returns the first field whose name matches without regard to case. When none matches, the
// refusal lists every column, so the user sees what the header actually holds.
int ColumnIndex(OGRFeatureDefn& definition, const std::string& name, const fs::path& csv) {
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    if (Upper(definition.GetFieldDefn(i)->GetNameRef()) == Upper(name)) return i;
  }
  std::string names;
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    names += (i ? ", " : "") + std::string(definition.GetFieldDefn(i)->GetNameRef());
  }
  Refuse(csv.string() + " içinde \"" + name + "\" sütunu yok; sütunlar: " + names + ".");
}

// The number in a cell; a decimal comma counts as a point.
std::optional<double> Real(std::string text) {
  // Commas are swapped only when the text has no point, so "12,5" reads as 12.5, while a text with
  // both keeps its commas and is left to ParseReal.
  if (text.find('.') == std::string::npos) std::ranges::replace(text, ',', '.');
  return ParseReal(text);
}

}  // namespace

std::vector<PointRecord> ReadCsvPoints(const fs::path& csv, const CsvColumns& columns) {
  const GdalScope gdal;
  const char* const drivers[] = {"CSV", nullptr};
  // AUTODETECT_TYPE=NO keeps every cell as text, so Real and ParseInteger decide what counts as a
  // number. HEADERS=YES takes the first line as the column names.
  const char* const options[] = {"AUTODETECT_TYPE=NO", "HEADERS=YES", nullptr};
  const std::string name = "CSV:" + csv.string();
  GdalDataset dataset(GDALDataset::Open(name.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers,
                                        options, nullptr));
  if (!dataset || dataset->GetLayerCount() < 1) {
    Refuse(csv.string() + " CSV dosyası olarak açılamadı" + GdalScope::Detail() + ".");
  }
  OGRLayer* layer = dataset->GetLayer(0);
  OGRFeatureDefn& definition = *layer->GetLayerDefn();
  const int y = ColumnIndex(definition, columns.y, csv);
  const int x = ColumnIndex(definition, columns.x, csv);
  const int z = ColumnIndex(definition, columns.z, csv);
  const int number = columns.number ? ColumnIndex(definition, *columns.number, csv) : -1;

  std::vector<PointRecord> points;
  std::unordered_map<std::int32_t, std::size_t> lineOfNumber;
  std::size_t line = 1;  // the header
  layer->ResetReading();
  while (std::unique_ptr<OGRFeature> feature{layer->GetNextFeature()}) {
    ++line;
    const std::string where = csv.string() + ", " + std::to_string(line) + ". satır";
    PointRecord p;
    const std::optional<double> values[] = {Real(feature->GetFieldAsString(y)),
                                            Real(feature->GetFieldAsString(x)),
                                            Real(feature->GetFieldAsString(z))};
    if (!values[0] || !values[1] || !values[2]) {
      Refuse(where + ": koordinatlar sayı değil.");
    }
    p.y = *values[0];
    p.x = *values[1];
    p.z = *values[2];
    if (number >= 0) {
      const std::optional<std::int32_t> n = ParseInteger(feature->GetFieldAsString(number));
      if (!n || *n < 1 || *n > kLargestPointNumber) Refuse(where + ": nokta numarası geçersiz.");
      p.number = *n;
    } else {
      // Without a number column, a point is numbered by its position: the third row read becomes
      // point 3.
      p.number = static_cast<std::int32_t>(points.size() + 1);
    }
    if (const auto [earlier, fresh] = lineOfNumber.emplace(p.number, line); !fresh) {
      Refuse(where + ": " + std::to_string(p.number) + " numarası " +
             std::to_string(earlier->second) + ". satırda da var.");
    }
    points.push_back(p);
  }
  return points;
}

TriangulationResult ImportCsvPoints(const fs::path& csv, const fs::path& outKpd5,
                                    const CsvColumns& columns, std::optional<double> maxEdge,
                                    InteractionPort& port) {
  return GuardedImport(csv, port, [&] {
    return TriangulateRead(ReadCsvPoints(csv, columns), outKpd5, maxEdge, port, nullptr, {});
  });
}

}  // namespace varn
