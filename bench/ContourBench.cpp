// Contour runs over a 1 000 000-triangle TIN with 10, 100 and 1000 levels
// over the same elevation range. The TIN keeps its triangles' elevation spans
// filed by elevation, so a level visits only the triangles whose spans reach
// it, whatever the size of the TIN. The time should follow the number of
// points written, not the number of levels times the number of triangles:
// the time per output vertex is the figure to compare across the three.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "base/Paths.h"
#include "bench/GridProject.h"
#include "commands/ContourCommands.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "contours/ContourFile.h"

namespace {

using namespace varn;
using namespace varn::bench;

constexpr int kControlMethod = 3;
constexpr std::uintmax_t kParameterRecord = ContourRecordHeader::kSize + 2 * ContourItem::kSize;

void BM_Contours(benchmark::State& state) {
  OpenedGridProject grid;
  if (!grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  Session& session = grid.session();
  const double lowest = session.tin.ElevationRange.smallest;
  const double highest = session.tin.ElevationRange.largest;
  session.contours.StartLevel = lowest;
  session.contours.EndLevel = highest;
  session.contours.ContourInterval = (highest - lowest) / static_cast<double>(state.range(0));
  ContourRunSummary summary;
  for (auto _ : state) summary = GenerateContours(session, kControlMethod);
  // Every record is a header, a start item and one item per vertex.
  const std::uintmax_t bytes =
      std::filesystem::file_size(WithExtension(session.projectPath, ".MUN5"));
  const auto records = static_cast<std::uintmax_t>(summary.contours);
  const double vertices = static_cast<double>(
      (bytes - kParameterRecord - records * ContourRecordHeader::kSize) / ContourItem::kSize -
      records);
  state.counters["levels"] = summary.levels;
  state.counters["vertices"] = vertices;
  state.counters["per_vertex"] = benchmark::Counter(
      vertices, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Contours)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
