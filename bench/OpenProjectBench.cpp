// Opening a large project: a 500 000-point project file with its
// 1 000 000-triangle TIN, against merely reading the same bytes from disk.
// The open works on every core, so its CPU time is the whole process's and
// the two are compared by the time a user waits.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "bench/GridProject.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"

namespace {

namespace fs = std::filesystem;
using namespace varn;
using varn::bench::GridProject;

void BM_OpenProjectWithTin(benchmark::State& state) {
  const fs::path path = GridProject();
  std::ostringstream quiet;
  for (auto _ : state) {
    ScriptPort port({}, quiet);
    Session session(port);
    if (!OpenProject(session, path)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(session.tin.TriangleCount());
  }
}

void BM_ReadSameBytes(benchmark::State& state) {
  const fs::path path = GridProject();
  for (auto _ : state) {
    const Bytes project = ReadWholeFile(path);
    const Bytes triangles = ReadWholeFile(fs::path(path).replace_extension(".ucg"));
    benchmark::DoNotOptimize(project.data());
    benchmark::DoNotOptimize(triangles.data());
  }
}

BENCHMARK(BM_OpenProjectWithTin)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
