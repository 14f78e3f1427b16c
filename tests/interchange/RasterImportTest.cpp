// Elevation models made by code (GDAL writes the GeoTIFF) imported every N-th
// cell and by greedy refinement; rasters that hold no usable elevations.

#include "interchange/RasterImport.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "model/CoordinateReadout.h"
#include "tests/interchange/InterchangeScene.h"

namespace varn::testing {
namespace {

namespace fs = std::filesystem;

// Grid of 120 columns by 100 rows of 5 m cells, whose top-left corner sits at easting 500000 and
// northing 4400000: 600 m east by 500 m south.
constexpr double kWest = 500000;
constexpr double kNorth = 4400000;
constexpr double kCell = 5;
constexpr int kColumns = 120;
constexpr int kRows = 100;
constexpr float kNoData = -9999;

// Rolling ground with a hole of cells without elevations.
float Ground(int c, int r) {
  // A 16 by 16 hole, columns 40 to 55 and rows 30 to 45: 256 cells without elevation.
  if (c >= 40 && c < 56 && r >= 30 && r < 46) return kNoData;
  const double e = c * kCell;
  const double n = r * kCell;
  // Smooth ground: 100 m base, a wave of up to 15 m and a 2 cm per metre rise eastward, all from
  // offsets in metres from the corner.
  return static_cast<float>(100 + 15 * std::sin(e / 90) * std::cos(n / 70) + 0.02 * e);
}

// Default raster: Ground on EPSG 5254, the code ProjectCrs names TUREF / TM30. With transform
// false, both the geotransform and the spatial reference are left out.
struct Dem {
  std::function<float(int, int)> z = Ground;
  int epsg = 5254;
  bool transform = true;
};

void WriteDem(const fs::path& path, const Dem& dem) {
  // The GTiff driver can be looked up only after the drivers are registered.
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* d = driver->Create(path.string().c_str(), kColumns, kRows, 1, GDT_Float32, nullptr);
  ASSERT_TRUE(d);
  // Origin at the top-left corner, a cell width of kCell, and a negative row height because rows
  // run southward.
  double transform[6] = {kWest, kCell, 0, kNorth, 0, -kCell};
  if (dem.transform) d->SetGeoTransform(transform);
  OGRSpatialReference srs;
  srs.importFromEPSG(dem.epsg);
  if (dem.transform) d->SetSpatialRef(&srs);
  GDALRasterBand* band = d->GetRasterBand(1);
  band->SetNoDataValue(kNoData);
  std::vector<float> values;
  for (int r = 0; r < kRows; ++r) {
    // Values are filled row by row from the top row down, the buffer layout RasterIO expects for
    // the full window.
    for (int c = 0; c < kColumns; ++c) values.push_back(dem.z(c, r));
  }
  EXPECT_EQ(band->RasterIO(GF_Write, 0, 0, kColumns, kRows, values.data(), kColumns, kRows,
                           GDT_Float32, 0, 0, nullptr),
            CE_None);
  GDALClose(d);
}

struct CellCentre {
  // y is the easting and x the northing, the same as in PointRecord.
  double y, x;
  float z;
};

std::vector<CellCentre> Cells() {
  std::vector<CellCentre> cells;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const float z = Ground(c, r);
      // Cell centres sit half a cell in from their edges: cell (0, 0) is at (500002.5, 4399997.5).
      if (z != kNoData) cells.push_back({kWest + (c + 0.5) * kCell, kNorth - (r + 0.5) * kCell, z});
    }
  }
  return cells;
}

// The TIN's elevation under (y, x), from the first triangle holding it.
std::optional<double> TinElevation(const Session& session, double y, double x) {
  for (const TriangleRecord& t : session.tin.Triangles()) {
    const PointRecord& a = session.project.PointTable.Slot(t.vertex[0]);
    const PointRecord& b = session.project.PointTable.Slot(t.vertex[1]);
    const PointRecord& c = session.project.PointTable.Slot(t.vertex[2]);
    // d is twice the triangle's signed area; u and v are the barycentric weights of a and b, and w
    // is the weight of c. The small negative kEdge makes points on a shared edge count as inside.
    const double d = (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
    const double u = ((b.y - y) * (c.x - x) - (b.x - x) * (c.y - y)) / d;
    const double v = ((c.y - y) * (a.x - x) - (c.x - x) * (a.y - y)) / d;
    const double w = 1 - u - v;
    constexpr double kEdge = -1e-9;
    if (u >= kEdge && v >= kEdge && w >= kEdge) return u * a.z + v * b.z + w * c.z;
  }
  return std::nullopt;
}

struct RasterSite {
  TriangulationScene scene;
  fs::path dem = scene.folder / "dem.tif";
  // The raster is written in the constructor, so every site has its file before Import is called.
  explicit RasterSite(const Dem& made = {}) { WriteDem(dem, made); }
  RasterImportResult Import(const RasterSampling& sampling) {
    return ImportRaster(dem, scene.ProjectPath(), sampling, scene.port);
  }
};

TEST(RasterImport, EveryNthCellBecomesAPointAndTheHoleIsCancelled) {
  RasterSite site;
  // Every 4th cell in both directions, with no refinement limit.
  const RasterImportResult result = site.Import({4, std::nullopt});
  ASSERT_TRUE(result.ok) << result.message;
  int expected = 0;
  // Same selection as the import: 25 rows times 30 columns is 750, less the 16 picks that fall in
  // the hole (columns 40, 44, 48, 52 by rows 32, 36, 40, 44), giving 734.
  for (int r = 0; r < kRows; r += 4) {
    for (int c = 0; c < kColumns; c += 4) expected += Ground(c, r) != kNoData;
  }
  EXPECT_EQ(result.points, expected);
  // cells counts every cell with an elevation: 12000 minus 256 is 11744.
  EXPECT_EQ(result.cells, static_cast<std::int64_t>(Cells().size()));
  EXPECT_GT(result.cancelled, 0);
  const OpenedProject opened(site.scene.ProjectPath());
  ASSERT_TRUE(opened.opened) << opened.transcript.str();
  EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
  EXPECT_EQ(opened.session.tin.TriangleCount(), result.triangles);
  const PointRecord& first = opened.session.project.PointTable.Load(1);
  // Point 1 is the centre of the north-west cell, with exact equality because both sides compute
  // the same sums.
  EXPECT_EQ(first.y, kWest + 0.5 * kCell);
  EXPECT_EQ(first.x, kNorth - 0.5 * kCell);
  EXPECT_EQ(first.z, Ground(0, 0));
  // The raster's TUREF / TM30 becomes the project's projection.
  const ProjectionZone zone = ZoneOf(opened.session.project.Parameters);
  EXPECT_FALSE(zone.sixDegreeZones);
  EXPECT_FALSE(zone.internationalEllipsoid);
  EXPECT_EQ(zone.centralMeridian, 30);
  // A triangle in the middle of the hole is cancelled.
  const double y = kWest + 48 * kCell;
  const double x = kNorth - 38 * kCell;
  bool found = false;
  for (const TriangleRecord& t : opened.session.tin.Triangles()) {
    const auto& s = opened.session;
    const PointRecord& a = s.project.PointTable.Slot(t.vertex[0]);
    const PointRecord& b = s.project.PointTable.Slot(t.vertex[1]);
    const PointRecord& c = s.project.PointTable.Slot(t.vertex[2]);
    const double cy = (a.y + b.y + c.y) / 3;
    const double cx = (a.x + b.x + c.x) / 3;
    if (std::fabs(cy - y) < 3 * kCell && std::fabs(cx - x) < 3 * kCell) {
      EXPECT_TRUE(t.Cancelled());
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST(RasterImport, GreedyRefinementKeepsEveryCellWithinTheLimit) {
  // Each limit gets a new site, so the second import does not see the first one's project.
  for (const double limit : {0.5, 0.1}) {
    SCOPED_TRACE(limit);
    RasterSite site;
    const RasterImportResult result = site.Import({1, limit});
    ASSERT_TRUE(result.ok) << result.message;
    const std::vector<CellCentre> cells = Cells();
    // Refinement must keep fewer than a fifth of the cells as points.
    EXPECT_LT(result.points, static_cast<int>(cells.size()) / 5);
    const OpenedProject opened(site.scene.ProjectPath());
    ASSERT_TRUE(opened.opened) << opened.transcript.str();
    EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
    double worst = 0;
    for (const CellCentre& cell : cells) {
      const std::optional<double> z = TinElevation(opened.session, cell.y, cell.x);
      // Every cell with an elevation must lie inside some triangle of the TIN.
      ASSERT_TRUE(z) << cell.y << ' ' << cell.x;
      worst = std::max(worst, std::fabs(*z - cell.z));
    }
    EXPECT_LE(worst, limit + 1e-6);
    // The lower bound shows that the error really approaches the limit, so the import is not just
    // keeping far more points than the limit needs.
    EXPECT_GT(worst, limit / 4);
  }
}

TEST(RasterImport, AnAsciiGridIsReadToo) {
  TriangulationScene scene;
  const fs::path grid = scene.folder / "dem.asc";
  // 4 columns by 3 rows of 10 m cells with one NODATA value, so 11 of the 12 cells carry an
  // elevation.
  std::ofstream(grid) << "ncols 4\nnrows 3\nxllcorner 500000\nyllcorner 4400000\ncellsize 10\n"
                         "NODATA_value -9999\n"
                         "1 2 3 4\n5 -9999 7 8\n9 10 11 12\n";
  const RasterImportResult result = ImportRaster(grid, scene.ProjectPath(), {}, scene.port);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.cells, 11);
  EXPECT_EQ(result.points, 11);
  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened);
  // The first cell is the north-west one: its centre 5 m in from the corner.
  const PointRecord& first = opened.session.project.PointTable.Load(1);
  // The lower-left corner plus three rows of 10 m minus half a cell: 4400000 + 30 - 5 = 4400025.
  // The easting is 500000 + 5.
  EXPECT_EQ(first.y, 500005);
  EXPECT_EQ(first.x, 4400025);
  EXPECT_EQ(first.z, 1);
}

TEST(RasterImport, RastersWithoutUsableElevationsWriteNothing) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* message;
  } cases[] = {
      {"not a raster", [](const fs::path& p) { std::ofstream(p) << "bu bir resim değil\n"; },
       "açılamadı"},
      {"only nodata", [](const fs::path& p) { WriteDem(p, {[](int, int) { return kNoData; }}); },
       "kotu olan hücre yok"},
      {"one column of elevations",
       [](const fs::path& p) { WriteDem(p, {[](int c, int) { return c == 3 ? 1.0f : kNoData; }}); },
       "alan kaplamıyor"},
      {"degrees",
       [](const fs::path& p) {
         // EPSG 4326 is a geographic system in degrees, not a plan projection.
         WriteDem(p, {Ground, 4326, true});
       },
       "coğrafi"},
      {"no place on the ground",
       [](const fs::path& p) {
         // With transform false the raster carries neither a geotransform nor a spatial reference.
         WriteDem(p, {Ground, 5254, false});
       },
       "yerini bildirmiyor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TriangulationScene scene;
    const fs::path dem = scene.folder / "dem.tif";
    c.make(dem);
    // Plain and refined sampling must both refuse each raster.
    for (const RasterSampling& sampling :
         {RasterSampling{1, std::nullopt}, RasterSampling{1, 0.5}}) {
      const RasterImportResult result =
          ImportRaster(dem, scene.ProjectPath(), sampling, scene.port);
      EXPECT_FALSE(result.ok);
      EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
      // Only the raster is left in the folder, so a refused import writes no project or partial
      // file.
      EXPECT_EQ(FolderNames(scene.folder.Path()), std::vector<std::string>{"dem.tif"});
    }
  }
}

}  // namespace
}  // namespace varn::testing
