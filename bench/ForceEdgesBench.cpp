// Forcing a 200-point breakline into the 1 000 000-triangle grid TIN. The
// line zigzags east across the grid, four cells a step and three rows up or
// down, so no segment runs through a grid point and each one takes out and
// rebuilds about a dozen triangles. Every run starts from a fresh copy of
// the grid, opened outside the timing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "bench/GridProject.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/ForceEdges.h"

namespace {

namespace fs = std::filesystem;
using namespace varn;
using namespace varn::bench;

constexpr int kLinePoints = 200;

// A copy of the grid project that the forcing may change, so that the grid
// the other benchmarks read stays as it was.
fs::path FreshCopyOfGrid() {
  const fs::path grid = GridProject();
  const fs::path dir = fs::temp_directory_path() / "varn_bench_force";
  fs::create_directories(dir);
  const fs::path copy = dir / grid.filename();
  for (const char* extension : {".kpd5", ".ucg"}) {
    fs::copy_file(fs::path(grid).replace_extension(extension),
                  fs::path(copy).replace_extension(extension),
                  fs::copy_options::overwrite_existing);
  }
  return copy;
}

// Point-table indices of the breakline: grid points are stored row by row.
std::vector<std::int32_t> Breakline() {
  std::vector<std::int32_t> line;
  int row = kGridRows / 2;
  for (int i = 0; i < kLinePoints; ++i) {
    line.push_back(row * kGridColumns + 2 + 4 * i + 1);
    row += i % 4 < 2 ? 3 : -3;
  }
  return line;
}

void BM_ForceBreakline(benchmark::State& state) {
  const std::vector<std::int32_t> line = Breakline();
  int messages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::ostringstream quiet;
    ScriptPort port({}, quiet);
    Session session(port);
    const bool opened = OpenProject(session, FreshCopyOfGrid());
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("open failed");
      return;
    }
    const bool forced = ForceEdges(session.tin, session.project, line,
                                   [&messages](std::string_view) { ++messages; });
    if (!forced || messages != 0) state.SkipWithError("the breakline was not forced whole");
    state.PauseTiming();
    session.tin.Close();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (kLinePoints - 1));
  state.SetLabel("items: segments");
}

BENCHMARK(BM_ForceBreakline)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
