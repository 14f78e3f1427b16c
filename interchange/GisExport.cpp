/*
 * Writes one kind of terrain content as a single layer of a new GDAL vector dataset. ExportGis
 * opens a GdalScope and a staged output. Write then creates the dataset with the chosen driver,
 * builds the spatial reference and one LayerWriter, lets the content's writer add fields and
 * features, and commits and closes. Any failure throws std::runtime_error, which ExportGis turns
 * into the result's message; Commit on the staged output runs only after Write has returned.
 */
#include "interchange/GisExport.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/Paths.h"
#include "contours/ContourRecordReader.h"
#include "interchange/GdalDataset.h"
#include "interchange/GdalScope.h"
#include "interchange/ProjectCrs.h"
#include "interchange/StagedOutput.h"
#include "model/CoordinateReadout.h"
#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExporting = "CBS dosyası yazılıyor";
// Every 2000th feature shows progress again, always at 50, so long exports show activity rather
// than a fraction.
constexpr int kFeaturesPerReport = 2000;

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error(message);
}

// Name and geometry type of the one layer written. For DXF, which gets no fields, the feature's
// layer name carries the plain or marked distinction instead.
struct LayerKind {
  const char* name;
  OGRwkbGeometryType geometry;
  // The DXF layers of the two kinds a feature can be.
  const char* dxfPlain;
  const char* dxfMarked;
};

LayerKind KindOf(GisContent what) {
  switch (what) {
    case GisContent::Contours:
      return {"munhaniler", wkbLineString25D, "MUNHANI", "MUNHANI_ANA"};
    case GisContent::Tin:
      return {"ucgenler", wkbPolygon25D, "UCGEN", "UCGEN_IPTAL"};
    case GisContent::Points:
      break;
  }
  // Points falls through to here; both DXF names are the same because points are always added
  // unmarked.
  return {"noktalar", wkbPoint25D, "NOKTA", "NOKTA"};
}

// Writes features into one layer, with the attributes where the format has
// them and the layer names where it does not.
class LayerWriter {
 public:
  LayerWriter(GDALDataset& dataset, const LayerKind& kind, const OGRSpatialReference& srs,
              bool attributes, Feedback& progress)
      : kind_(kind), attributes_(attributes), progress_(progress) {
    layer_ = dataset.CreateLayer(kind.name, const_cast<OGRSpatialReference*>(&srs), kind.geometry,
                                 nullptr);
    if (!layer_) Fail("katman oluşturulamadı");
  }

  void AddField(const char* name, OGRFieldType type, bool flag) {
    // Without attributes no fields exist, and Add writes the DXF layer name instead.
    if (!attributes_) return;
    OGRFieldDefn field(name, type);
    if (flag) field.SetSubType(OFSTBoolean);
    if (layer_->CreateField(&field) != OGRERR_NONE) Fail("öznitelik oluşturulamadı");
  }

  // Values go to the fields in the order they were added.
  void Add(std::unique_ptr<OGRGeometry> geometry, bool marked,
           std::initializer_list<double> values) {
    OGRFeature feature(layer_->GetLayerDefn());
    if (attributes_) {
      int i = 0;
      for (const double value : values) {
        // Fields other than real take the value cast to int, so a number passed as 17.0 is stored
        // as 17.
        if (feature.GetFieldDefnRef(i)->GetType() == OFTReal) {
          feature.SetField(i, value);
        } else {
          feature.SetField(i, static_cast<int>(value));
        }
        ++i;
      }
    } else {
      feature.SetField("Layer", marked ? kind_.dxfMarked : kind_.dxfPlain);
    }
    // The feature takes ownership of the raw geometry, hence the release.
    feature.SetGeometryDirectly(geometry.release());
    if (layer_->CreateFeature(&feature) != OGRERR_NONE) Fail("nesne yazılamadı");
    if (++count_ % kFeaturesPerReport == 0) progress_.ShowProgress(kExporting, 50);
  }

  int Count() const { return count_; }

 private:
  OGRLayer* layer_ = nullptr;
  LayerKind kind_;
  bool attributes_;
  Feedback& progress_;
  int count_ = 0;
};

std::unique_ptr<OGRGeometry> Point3D(const PointRecord& p) {
  return std::make_unique<OGRPoint>(p.y, p.x, p.z);
}

// Rebuilds line strings from the contour records. A start item flushes the previous line and opens
// a new one at its level, and each point item adds a vertex with that level as Z. A line with
// fewer than two points is dropped.
void WriteContours(LayerWriter& writer, const fs::path& projectPath) {
  writer.AddField("elevation", OFTReal, false);
  writer.AddField("index", OFTInteger, true);
  ContourRecordReader reader(projectPath);
  std::vector<ContourItem> items;
  std::unique_ptr<OGRLineString> line;
  double level = 0;
  bool index = false;
  const auto flush = [&] {
    if (line && line->getNumPoints() >= 2)
      writer.Add(std::move(line), index, {level, index ? 1.0 : 0.0});
    line.reset();
  };
  while (reader.Next(items)) {
    for (const ContourItem& item : items) {
      switch (item.code) {
        case ContourItem::ContourStart:
          flush();
          level = item.first;
          // A second value of exactly 2 marks the contour as an index one, written as index 1 and
          // as marked.
          index = item.second == 2.0;
          line = std::make_unique<OGRLineString>();
          break;
        case ContourItem::CurvePoint:
        case ContourItem::SegmentEnd:
        case ContourItem::LabelStretch:
          // The label stretches are gaps only in the drawing.
          if (line) line->addPoint(item.second, item.first, level);
          break;
        default:
          break;
      }
    }
  }
  // The last contour has no start item after it, so it is flushed here.
  flush();
  if (writer.Count() == 0) Fail("projede münhani yok; önce münhanileri oluşturun");
}

void WriteTin(LayerWriter& writer, const Project& project, const TinStore& tin) {
  writer.AddField("number", OFTInteger, false);
  writer.AddField("cancelled", OFTInteger, true);
  for (const TriangleRecord& t : tin.Triangles()) {
    if (IsVoidTriangle(t)) continue;
    auto ring = std::make_unique<OGRLinearRing>();
    // k runs from 0 to 3, and k % 3 returns to the first corner, giving the closed four-point ring
    // a polygon needs.
    for (std::size_t k = 0; k <= 3; ++k) {
      const PointRecord& p = project.PointTable.Slot(t.vertex[k % 3]);
      ring->addPoint(p.y, p.x, p.z);
    }
    auto triangle = std::make_unique<OGRPolygon>();
    triangle->addRingDirectly(ring.release());
    // The sign is dropped, so -42 is written as 42.
    const double number = t.number < 0 ? -t.number : t.number;
    writer.Add(std::move(triangle), t.Cancelled(), {number, t.Cancelled() ? 1.0 : 0.0});
  }
  if (writer.Count() == 0) Fail("projede üçgen yok");
}

void WritePoints(LayerWriter& writer, const Project& project) {
  writer.AddField("number", OFTInteger, false);
  writer.AddField("elevation", OFTReal, false);
  for (const PointRecord& p : project.PointTable.Records()) {
    writer.Add(Point3D(p), false, {static_cast<double>(p.number), p.z});
  }
  if (writer.Count() == 0) Fail("projede nokta yok");
}

OGRSpatialReference SpatialReference(const ProjectCrs& crs) {
  OGRSpatialReference srs;
  // An EPSG code of 0, or one GDAL cannot import, falls back to the WKT text.
  if (crs.epsg == 0 || srs.importFromEPSG(crs.epsg) != OGRERR_NONE) {
    srs.importFromWkt(crs.wkt.c_str());
  }
  // Keeps the coordinates the writers pass in their given order, whatever axis order the EPSG
  // definition declares.
  srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  return srs;
}

int Write(const fs::path& path, GisContent what, const std::string& driverName,
          const Project& project, const TinStore& tin, const fs::path& projectPath,
          const ProjectCrs& crs, Feedback& progress) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.c_str());
  if (!driver) Fail("bu biçim bu kurulumda yok");
  GdalDataset dataset(driver->Create(path.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  if (!dataset) Fail("dosya oluşturulamadı");
  // Only DXF is written without attributes.
  const bool attributes = driverName != "DXF";
  const OGRSpatialReference srs = SpatialReference(crs);
  // A driver without transactions writes features directly, and then no commit is attempted.
  const bool transaction = dataset->StartTransaction() == OGRERR_NONE;
  LayerWriter writer(*dataset, KindOf(what), srs, attributes, progress);
  switch (what) {
    case GisContent::Contours:
      WriteContours(writer, projectPath);
      break;
    case GisContent::Tin:
      WriteTin(writer, project, tin);
      break;
    case GisContent::Points:
      WritePoints(writer, project);
      break;
  }
  if (transaction && dataset->CommitTransaction() != OGRERR_NONE) Fail("dosya tamamlanamadı");
  // The error state is cleared before closing, so that only an error raised while closing, which
  // flushes the data, fails the export.
  CPLErrorReset();
  dataset.reset();
  if (CPLGetLastErrorType() >= CE_Failure) Fail("dosya tamamlanamadı");
  return writer.Count();
}

}  // namespace

std::optional<GisContent> ParseGisContent(std::string_view text) {
  if (text == "contours") return GisContent::Contours;
  if (text == "tin") return GisContent::Tin;
  if (text == "points") return GisContent::Points;
  return std::nullopt;
}

std::optional<std::string> GisDriverFor(std::string_view format, const fs::path& out) {
  constexpr struct {
    std::string_view driver;
    std::string_view extension;
  } kFormats[] = {{"GPKG", ".GPKG"},
                  {"ESRI Shapefile", ".SHP"},
                  {"GeoJSON", ".GEOJSON"},
                  {"GeoJSON", ".JSON"},
                  {"DXF", ".DXF"}};
  const std::string extension = UpperExtension(out);
  for (const auto& f : kFormats) {
    // With no format, the output's extension picks the driver, so a .JSON extension also gives
    // GeoJSON. With a format, it must equal a driver name as written.
    if (format.empty() ? extension == f.extension : format == f.driver) {
      return std::string(f.driver);
    }
  }
  return std::nullopt;
}

GisExportResult ExportGis(const fs::path& out, GisContent what, const std::string& driver,
                          const Project& project, const TinStore& tin, const fs::path& projectPath,
                          Feedback& progress) {
  const GdalScope gdal;
  GisExportResult result;
  // The same coordinate system is used for the layer and reported in the result.
  const ProjectCrs crs = CrsOfZone(ZoneOf(project.Parameters));
  progress.ShowProgress(kExporting, 0);
  try {
    StagedOutput staged(out);
    result.features = Write(staged.Path(), what, driver, project, tin, projectPath, crs, progress);
    staged.Commit();
    result.ok = true;
    // A DXF file has no place for a coordinate system.
    if (driver != "DXF") {
      result.crs = crs.name;
      result.epsg = crs.epsg;
    }
  } catch (const std::runtime_error& error) {
    // Resetting keeps a failed export from reporting features or a coordinate system.
    result = {};
    result.message = out.string() + " yazılamadı: " + error.what() + GdalScope::Detail() + ".";
  }
  progress.HideProgress();
  return result;
}

}  // namespace varn
