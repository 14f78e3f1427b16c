// The GIS layers written through OGR and read back through OGR: one feature
// per contour, triangle or point, their attributes and Z, and the project's
// coordinate system.

#include "interchange/GisExport.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <memory>

#include "commands/ContourCommands.h"
#include "contours/ContourEntries.h"
#include "contours/ContourRecordReader.h"
#include "contours/ElevationRange.h"
#include "interchange/GdalDataset.h"
#include "interchange/ProjectCrs.h"
#include "model/CoordinateReadout.h"
#include "terrain/VoidTriangle.h"
#include "tests/interchange/InterchangeScene.h"

namespace varn::testing {
namespace {

namespace fs = std::filesystem;

// A small site with its contour file: control-line contours every metre,
// every fifth an index contour.
void MakeContours(Session& session) {
  // Sets entries 2, 3 and 4 of the contour entry texts, then takes them back; a nullopt result
  // means all entries were accepted.
  ContourEntryTexts texts = ShowContourEntries(session.contours);
  texts[2] = "1";
  texts[3] = "50";
  texts[4] = "5";
  // The elevation range is taken from the TIN before the entries are taken and the contours
  // generated.
  RefreshElevationRange(session.contours, session.tin);
  ASSERT_EQ(TakeContourEntries(texts, session.contours), std::nullopt);
  GenerateContours(session, 3);
}

struct Contour {
  double level = 0;
  bool index = false;
};

// The contours of the file, as the drawing reads them.
std::vector<Contour> ContoursOf(const fs::path& project) {
  // Reads the contour file in batches of items; each ContourStart item opens one contour, its
  // level in first and an index contour when second is 2. The file order is kept, so the exports
  // below must keep it too.
  std::vector<Contour> contours;
  ContourRecordReader reader(project);
  std::vector<ContourItem> items;
  while (reader.Next(items)) {
    for (const ContourItem& item : items) {
      if (item.code == ContourItem::ContourStart)
        contours.push_back({item.first, item.second == 2});
    }
  }
  return contours;
}

// Works on a copy because AutoIdentifyEPSG changes the reference and the layer's is const. Gives 0
// when there is no reference or no authority code is found.
int EpsgOf(const OGRSpatialReference* srs) {
  if (!srs) return 0;
  OGRSpatialReference copy(*srs);
  copy.AutoIdentifyEPSG();
  const char* code = copy.GetAuthorityCode(nullptr);
  return code ? std::atoi(code) : 0;
}

// Every export test runs once for each of these four drivers.
const char* const kFormats[] = {"GPKG", "ESRI Shapefile", "GeoJSON", "DXF"};

// Any format not named above falls through to the .dxf extension.
std::string FileName(const std::string& format, const char* stem) {
  if (format == "GPKG") return std::string(stem) + ".gpkg";
  if (format == "ESRI Shapefile") return std::string(stem) + ".shp";
  if (format == "GeoJSON") return std::string(stem) + ".geojson";
  return std::string(stem) + ".dxf";
}

// The layer belongs to the dataset, so it stays valid only while this Exported, which owns the
// dataset, is alive.
struct Exported {
  GisExportResult result;
  GdalDataset dataset;
  OGRLayer* layer = nullptr;
};

// The port has no scripted answers and its transcript is local, so nothing said during the export
// is checked. The file is reopened read-only only if the export succeeded, and only its first
// layer is looked at; layer stays null if opening fails.
Exported Export(const Session& session, const fs::path& out, GisContent what,
                const std::string& format) {
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Exported e;
  e.result = ExportGis(out, what, format, session.project, session.tin, session.projectPath, port);
  if (!e.result.ok) return e;
  GDALAllRegister();
  e.dataset.reset(GDALDataset::Open(out.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (e.dataset && e.dataset->GetLayerCount() > 0) e.layer = e.dataset->GetLayer(0);
  return e;
}

// Needs more than five contours and at least one index contour, so that both index values, or both
// DXF layer names, are exercised.
TEST(GisExport, ContoursAreOneLineStringPerContourAtItsLevel) {
  TriangulationScene site;
  OpenedProject opened(MakeSite(site));
  ASSERT_TRUE(opened.opened);
  MakeContours(opened.session);
  const std::vector<Contour> contours = ContoursOf(site.ProjectPath());
  ASSERT_GT(contours.size(), 5u);
  ASSERT_TRUE(std::ranges::any_of(contours, &Contour::index));
  // The expected EPSG code comes from the project's own zone parameters.
  const int epsg = CrsOfZone(ZoneOf(opened.session.project.Parameters)).epsg;
  for (const std::string format : kFormats) {
    SCOPED_TRACE(format);
    const fs::path out = site.folder / FileName(format, "munhani");
    Exported e = Export(opened.session, out, GisContent::Contours, format);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    ASSERT_TRUE(e.layer);
    EXPECT_EQ(e.result.features, static_cast<int>(contours.size()));
    EXPECT_EQ(e.layer->GetFeatureCount(), static_cast<GIntBig>(contours.size()));
    // DXF carries no attribute fields, so its geometry-type and CRS checks are skipped and the
    // index flag is read from the layer name instead.
    const bool attributes = format != "DXF";
    if (attributes) {
      EXPECT_EQ(wkbFlatten(e.layer->GetGeomType()), wkbLineString);
      EXPECT_TRUE(OGR_GT_HasZ(e.layer->GetGeomType()));
    }
    if (format != "DXF") {
      EXPECT_EQ(EpsgOf(e.layer->GetSpatialRef()), epsg);
    }
    std::size_t k = 0;
    e.layer->ResetReading();
    // Features are read in order and paired with the file's contours by position; k stops a
    // surplus feature from indexing past the end.
    while (std::unique_ptr<OGRFeature> f{e.layer->GetNextFeature()}) {
      ASSERT_LT(k, contours.size());
      const OGRLineString* line = f->GetGeometryRef()->toLineString();
      ASSERT_GE(line->getNumPoints(), 2);
      for (int i = 0; i < line->getNumPoints(); ++i) {
        // Every vertex must carry the contour's level exactly, not just the first one.
        EXPECT_EQ(line->getZ(i), contours[k].level);
      }
      if (attributes) {
        EXPECT_EQ(f->GetFieldAsDouble("elevation"), contours[k].level);
        EXPECT_EQ(f->GetFieldAsInteger("index"), contours[k].index ? 1 : 0);
      } else {
        EXPECT_STREQ(f->GetFieldAsString("Layer"), contours[k].index ? "MUNHANI_ANA" : "MUNHANI");
      }
      ++k;
    }
    EXPECT_EQ(k, contours.size());
  }
}

// Counts the cancelled triangles first, so each format's export can be checked to carry them all.
TEST(GisExport, TrianglesAndPointsCarryTheirNumbers) {
  TriangulationScene scene;
  const OpenedProject opened(MakeSite(scene, 100));
  ASSERT_TRUE(opened.opened);
  const Session& session = opened.session;
  int cancelled = 0;
  for (const TriangleRecord& t : session.tin.Triangles()) cancelled += t.Cancelled();
  for (const std::string format : kFormats) {
    SCOPED_TRACE(format);
    const bool attributes = format != "DXF";
    Exported tin =
        Export(session, scene.folder / FileName(format, "ucgen"), GisContent::Tin, format);
    ASSERT_TRUE(tin.result.ok) << tin.result.message;
    ASSERT_TRUE(tin.layer);
    // Cancelled triangles are exported too, so the feature count equals the whole triangle count.
    EXPECT_EQ(tin.layer->GetFeatureCount(), session.tin.TriangleCount());
    int seenCancelled = 0;
    while (std::unique_ptr<OGRFeature> f{tin.layer->GetNextFeature()}) {
      const OGRGeometry* g = f->GetGeometryRef();
      ASSERT_TRUE(g);
      EXPECT_TRUE(g->Is3D());
      if (!attributes) {
        // In DXF only the layer name marks a cancelled triangle.
        seenCancelled += std::string(f->GetFieldAsString("Layer")) == "UCGEN_IPTAL";
        continue;
      }
      EXPECT_EQ(wkbFlatten(g->getGeometryType()), wkbPolygon);
      // The number attribute is a 1-based triangle number, checked against the TIN's range before
      // it is used to look up the triangle.
      const int number = f->GetFieldAsInteger("number");
      ASSERT_GE(number, 1);
      ASSERT_LE(number, session.tin.TriangleCount());
      const TriangleRecord& t = session.tin.Triangle(number);
      EXPECT_EQ(f->GetFieldAsInteger("cancelled"), t.Cancelled() ? 1 : 0);
      const OGRLinearRing* ring = g->toPolygon()->getExteriorRing();
      // Four points: the three vertices plus the first again, closing the ring.
      ASSERT_EQ(ring->getNumPoints(), 4);
      const PointRecord& first = session.project.PointTable.Slot(t.vertex[0]);
      // The axes swap: GIS X is the project's y and GIS Y its x, and the same holds for the points
      // below.
      EXPECT_EQ(ring->getX(0), first.y);
      EXPECT_EQ(ring->getY(0), first.x);
      EXPECT_EQ(ring->getZ(0), first.z);
      seenCancelled += t.Cancelled();
    }
    EXPECT_EQ(seenCancelled, cancelled);

    Exported points =
        Export(session, scene.folder / FileName(format, "nokta"), GisContent::Points, format);
    ASSERT_TRUE(points.result.ok) << points.result.message;
    ASSERT_TRUE(points.layer);
    EXPECT_EQ(points.layer->GetFeatureCount(), session.project.PointTable.Count());
    // The points must come out in table order; i is pre-incremented, so feature n is compared with
    // the record Load(n), starting at 1.
    int i = 0;
    while (std::unique_ptr<OGRFeature> f{points.layer->GetNextFeature()}) {
      const PointRecord& p = session.project.PointTable.Load(++i);
      const OGRPoint* g = f->GetGeometryRef()->toPoint();
      EXPECT_EQ(g->getX(), p.y);
      EXPECT_EQ(g->getY(), p.x);
      EXPECT_EQ(g->getZ(), p.z);
      if (!attributes) continue;
      EXPECT_EQ(f->GetFieldAsInteger("number"), p.number);
      EXPECT_EQ(f->GetFieldAsDouble("elevation"), p.z);
    }
  }
  // A new project's 3-degree zone on 27 degrees, GRS80.
  const Exported shapes =
      Export(session, scene.folder / "yeni.shp", GisContent::Points, "ESRI Shapefile");
  EXPECT_EQ(EpsgOf(shapes.layer->GetSpatialRef()), 5253);
  EXPECT_EQ(shapes.result.epsg, 5253);
}

TEST(GisExport, FailuresLeaveNothingBehind) {
  TriangulationScene scene;
  const OpenedProject opened(MakeSite(scene, 100));
  ASSERT_TRUE(opened.opened);
  // Snapshot of the folder's names, compared after both failed exports to show no partial files
  // were left.
  const auto before = FolderNames(scene.folder.Path());
  // No contour file yet; a folder that does not exist.
  const Exported noContours =
      Export(opened.session, scene.folder / "munhani.gpkg", GisContent::Contours, "GPKG");
  EXPECT_FALSE(noContours.result.ok);
  EXPECT_NE(noContours.result.message.find("münhani yok"), std::string::npos)
      << noContours.result.message;
  const Exported nowhere = Export(opened.session, scene.folder / "yok" / "nokta.shp",
                                  GisContent::Points, "ESRI Shapefile");
  EXPECT_FALSE(nowhere.result.ok);
  // The failure message names the file that could not be written.
  EXPECT_NE(nowhere.result.message.find("nokta.shp"), std::string::npos);
  EXPECT_EQ(FolderNames(scene.folder.Path()), before);
}

// The extension is matched without regard to case, and .json maps to GeoJSON. An explicit format
// wins over the extension, while an unknown extension or an unsupported format gives nullopt.
// Content names parse the same way, with nullopt for an unknown one.
TEST(GisExport, TheFormatFollowsTheNameUnlessGiven) {
  EXPECT_EQ(GisDriverFor("", "a/b.GPKG"), "GPKG");
  EXPECT_EQ(GisDriverFor("", "b.shp"), "ESRI Shapefile");
  EXPECT_EQ(GisDriverFor("", "b.json"), "GeoJSON");
  EXPECT_EQ(GisDriverFor("", "b.dxf"), "DXF");
  EXPECT_EQ(GisDriverFor("DXF", "b.gpkg"), "DXF");
  EXPECT_EQ(GisDriverFor("", "b.txt"), std::nullopt);
  EXPECT_EQ(GisDriverFor("KML", "b.kml"), std::nullopt);
  EXPECT_EQ(ParseGisContent("tin"), GisContent::Tin);
  EXPECT_EQ(ParseGisContent("lines"), std::nullopt);
}

}  // namespace
}  // namespace varn::testing
