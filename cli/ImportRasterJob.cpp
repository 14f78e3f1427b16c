/*
 * Builds a new project from an elevation raster. The words give at most one sampling choice,
 * ImportRaster writes the project while JobPort shows progress, and the counts are printed as
 * JSON.
 */
#include <iostream>
#include <optional>
#include <string>

#include "base/Numbers.h"
#include "cli/JobPort.h"
#include "cli/Jobs.h"
#include "interchange/RasterImport.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli import-raster RASTER ÇIKTI.kpd5 [--step N | --max-error E]\n";

struct Request {
  std::string raster;
  std::string out;
  RasterSampling sampling;
};

std::optional<Request> ParseRequest(Args args) {
  // Exactly two or four words are accepted, so --step and --max-error can never be given together.
  if (args.size() != 2 && args.size() != 4) return std::nullopt;
  Request request{std::string(args[0]), std::string(args[1]), {}};
  // With no option, the sampling keeps its default-constructed state.
  if (args.size() == 2) return request;
  if (args[2] == "--step") {
    const auto step = ParseInteger(args[3]);
    // A step below 1 is wrong usage; "--step 3" sets a step of 3.
    if (!step || *step < 1) return std::nullopt;
    request.sampling.step = *step;
  } else if (args[2] == "--max-error") {
    const auto error = ParseReal(args[3]);
    // The comparison is negated so that NaN fails as well as zero and negative values.
    if (!error || !(*error > 0)) return std::nullopt;
    request.sampling.maxError = *error;
  } else {
    return std::nullopt;
  }
  return request;
}

}  // namespace

// A new project from an elevation raster, every cell or every N-th, or the
// cells greedy refinement picks for the given largest error.
int ImportRasterJob(Args args) {
  const std::optional<Request> request = ParseRequest(args);
  if (!request) {
    std::cerr << kUsageText;
    return kUsage;
  }
  JobPort port;
  const RasterImportResult result =
      ImportRaster(request->raster, request->out, request->sampling, port);
  if (!result.ok) {
    std::cerr << result.message << '\n';
    return kFailed;
  }
  std::cout << "{\"cells\": " << result.cells << ", \"points\": " << result.points
            << ", \"triangles\": " << result.triangles
            << ", \"cancelledTriangles\": " << result.cancelled << "}\n";
  return kDone;
}

}  // namespace varn::cli
