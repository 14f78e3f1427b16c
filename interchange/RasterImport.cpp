/*
 * Builds a triangulated project from the first band of a raster GDAL can open. Read refuses a
 * raster with no band, no geotransform, geographic degrees or more than kMostCells cells. It reads
 * the band as float, marks nodata and non-finite cells as NaN, and applies the band's scale and
 * offset. Import counts cells with an elevation and picks cells by refinement to a maximum error
 * or by step sampling. It turns their centres into numbered points through the geotransform,
 * builds the network from the faces, and writes the project with projection settings from the
 * raster's WKT when they are recognized.
 */
#include "interchange/RasterImport.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "interchange/GdalDataset.h"
#include "interchange/GdalScope.h"
#include "interchange/GuardedImport.h"
#include "interchange/ProjectCrs.h"
#include "model/Project.h"
#include "triangulation/ElevationGrid.h"
#include "triangulation/GridTriangulation.h"
#include "triangulation/SurveyProject.h"
#include "triangulation/TriangulatedProjectFiles.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReading = "Yükseklik modeli okunuyor";
constexpr std::string_view kWriting = "Dosyalar yazılıyor";
// Some 200 MB of elevations; a larger model wants --step on a smaller copy.
constexpr std::int64_t kMostCells = 50'000'000;

[[noreturn]] void Refuse(const std::string& why) {
  throw TriangulationError(why);
}

struct Raster {
  ElevationGrid grid;
  // Ground position of a cell corner: easting = t0 + column t1 + row t2,
  // northing = t3 + column t4 + row t5.
  std::array<double, 6> transform{};
  // Empty when the dataset reports no spatial reference, which ZoneOfWkt turns into no zone.
  std::string wkt;
};

Raster Read(const fs::path& path, Feedback& progress) {
  const std::string name = path.string();
  GdalDataset dataset(GDALDataset::Open(name.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) Refuse(name + " bir yükseklik modeli olarak açılamadı" + GdalScope::Detail() + ".");
  if (dataset->GetRasterCount() < 1) Refuse(name + " içinde kot bandı yok.");
  Raster raster;
  if (dataset->GetGeoTransform(raster.transform.data()) != CE_None) {
    Refuse(name + " yeryüzündeki yerini bildirmiyor (coğrafi dönüşümü yok).");
  }
  if (const OGRSpatialReference* srs = dataset->GetSpatialRef()) {
    if (srs->IsGeographic()) {
      Refuse(name + " coğrafi koordinatlarda (derece); metre cinsinden bir projeksiyonda olmalı.");
    }
    char* wkt = nullptr;
    srs->exportToWkt(&wkt);
    raster.wkt = wkt ? wkt : "";
    CPLFree(wkt);
  }
  const std::int64_t columns = dataset->GetRasterXSize();
  const std::int64_t rows = dataset->GetRasterYSize();
  // The product is taken in 64 bits so it cannot overflow before the check; 8000 × 8000 =
  // 64,000,000 is refused.
  if (columns * rows > kMostCells) {
    Refuse(name + " çok büyük (" + std::to_string(columns) + " x " + std::to_string(rows) +
           " hücre).");
  }
  ElevationGrid& grid = raster.grid;
  grid.columns = static_cast<std::int32_t>(columns);
  grid.rows = static_cast<std::int32_t>(rows);
  grid.z.resize(static_cast<std::size_t>(columns * rows));
  GDALRasterBand* band = dataset->GetRasterBand(1);
  progress.ShowProgress(kReading, 0);
  // The whole band is read at once as Float32, row after row, so cell index = row × columns +
  // column, which CellPoints relies on.
  if (band->RasterIO(GF_Read, 0, 0, grid.columns, grid.rows, grid.z.data(), grid.columns, grid.rows,
                     GDT_Float32, 0, 0, nullptr) != CE_None) {
    Refuse(name + " okunamadı" + GdalScope::Detail() + ".");
  }
  int hasNoData = 0;
  const double noData = band->GetNoDataValue(&hasNoData);
  const double scale = band->GetScale();
  const double offset = band->GetOffset();
  // noData is cast to float so it compares equal to the stored values. A NaN nodata is matched by
  // isnan, since NaN never equals itself. Scale and offset apply only to kept values: with scale
  // 0.1 and offset 100, a raw 523 becomes 152.3.
  const auto missing = static_cast<float>(noData);
  for (float& z : grid.z) {
    if ((hasNoData && (z == missing || (std::isnan(missing) && std::isnan(z)))) ||
        !std::isfinite(z)) {
      z = NAN;
    } else {
      z = static_cast<float>(z * scale + offset);
    }
  }
  return raster;
}

std::vector<PointRecord> CellPoints(const Raster& raster, const std::vector<std::size_t>& cells) {
  const auto& t = raster.transform;
  const auto columns = static_cast<std::size_t>(raster.grid.columns);
  std::vector<PointRecord> points;
  points.reserve(cells.size());
  for (const std::size_t cell : cells) {
    // With 100 columns, cell 205 is column 5, row 2; adding 0.5 places the point at the cell
    // centre (5.5, 2.5).
    const double c = static_cast<double>(cell % columns) + 0.5;
    const double r = static_cast<double>(cell / columns) + 0.5;
    PointRecord p;
    p.number = static_cast<std::int32_t>(points.size() + 1);
    // The transform's easting goes to y and its northing to x, matching the project's X-northing
    // order. Points are numbered from 1 in the order of surface.cells.
    p.y = t[0] + c * t[1] + r * t[2];
    p.x = t[3] + c * t[4] + r * t[5];
    p.z = raster.grid.z[cell];
    points.push_back(p);
  }
  return points;
}

RasterImportResult Import(const fs::path& path, const fs::path& outKpd5,
                          const RasterSampling& sampling, InteractionPort& port) {
  RequireProjectExtension(outKpd5);
  const Raster raster = Read(path, port);
  RasterImportResult result;
  for (const float z : raster.grid.z) result.cells += std::isnan(z) ? 0 : 1;
  // A raster made only of nodata is refused before any sampling.
  if (result.cells == 0) Refuse(path.string() + " içinde kotu olan hücre yok.");
  // Setting maxError selects greedy refinement, reporting progress to the port; otherwise every
  // step-th cell is taken.
  const GridSurface surface = sampling.maxError ? RefineGrid(raster.grid, *sampling.maxError, &port)
                                                : SampleGrid(raster.grid, sampling.step);
  port.ShowProgress(kWriting, 0);
  std::vector<PointRecord> points = CellPoints(raster, surface.cells);
  // The network and counts are taken before the points are moved into the project.
  const Bytes triangles = NetworkFromFaces(points, surface.faces);
  result.points = static_cast<int>(points.size());
  result.triangles = static_cast<int>(surface.faces.size());
  result.cancelled =
      static_cast<int>(std::ranges::count_if(surface.faces, &NetworkFace::cancelled));
  Project project;
  FillSurveyProject(std::move(points), project);
  if (const auto zone = ZoneOfWkt(raster.wkt)) SetProjectZone(project.Parameters, *zone);
  WriteTriangulatedProject(outKpd5, project, triangles, port);
  result.ok = true;
  return result;
}

}  // namespace

RasterImportResult ImportRaster(const fs::path& raster, const fs::path& outKpd5,
                                const RasterSampling& sampling, InteractionPort& port) {
  // The GdalScope is held for the whole import, including Read and ZoneOfWkt.
  const GdalScope gdal;
  return GuardedImport(raster, port, [&] { return Import(raster, outKpd5, sampling, port); });
}

}  // namespace varn
