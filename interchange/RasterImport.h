#pragma once
// A terrain model from an elevation raster (a GeoTIFF, an ASCII grid, any
// raster GDAL reads): the centres of chosen cells become the points of a new
// project, triangulated at once. Cells without an elevation (nodata) are
// skipped, and triangles over them cancelled.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "port/InteractionPort.h"

namespace varn {

struct RasterSampling {
  // Every step-th cell of every step-th row ...
  std::int32_t step = 1;
  // ... or, when set, the cells greedy refinement picks until every cell
  // lies within this many metres of the TIN.
  std::optional<double> maxError;
};

struct RasterImportResult {
  bool ok = false;
  // Why nothing was written, in the user's words; empty on success.
  std::string message;
  // Cells with an elevation.
  std::int64_t cells = 0;
  int points = 0;
  int triangles = 0;
  int cancelled = 0;
};

// Reads the first band of `raster` and writes the project `outKpd5` with the
// triangle file beside it. The projection settings follow the raster's
// coordinate system when it is one the program knows; a raster in
// geographic degrees is refused.
RasterImportResult ImportRaster(const std::filesystem::path& raster,
                                const std::filesystem::path& outKpd5,
                                const RasterSampling& sampling, InteractionPort& port);

}  // namespace varn
