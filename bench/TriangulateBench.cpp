// Triangulating a million surveyed points: the whole job, from the points
// file to the written project and triangle files, against CGAL's Delaunay
// construction alone on the same points held in memory. Reading, ordering,
// neighbour links and writing are meant to cost no more than the
// construction itself, so the job should take at most twice as long.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "commands/ScriptPort.h"
#include "tools/SyntheticPoints.h"
#include "triangulation/CgalDelaunay.h"
#include "triangulation/TriangulatePointsFile.h"

namespace {

namespace fs = std::filesystem;
using namespace varn;

constexpr std::size_t kPointCount = 1'000'000;
constexpr std::uint32_t kSeed = 7;

// The two pieces of work compared. The points file is written afresh, so
// that it always holds the points the construction alone is given.
class Comparison {
 public:
  Comparison() {
    const std::vector<PointRecord> points = SyntheticPoints(kPointCount, kSeed);
    const fs::path dir = fs::temp_directory_path() / "varn_bench_triangulate";
    fs::create_directories(dir);
    pointsFile_ = dir / "noktalar.txt";
    project_ = dir / "arazi.kpd5";
    WritePointsFile(pointsFile_, points);
    sites_.reserve(points.size());
    for (const PointRecord& p : points) {
      sites_.emplace_back(cgal::Point(p.y, p.x), cgal::VertexPoint{p.number, p.number});
    }
  }

  void Construct() const {
    cgal::Delaunay delaunay;
    delaunay.insert(sites_.begin(), sites_.end());
    benchmark::DoNotOptimize(delaunay.number_of_faces());
  }

  // Empty on success, else the job's message.
  std::string Triangulate() const {
    std::ostringstream quiet;
    ScriptPort port({}, quiet);
    return TriangulatePointsFile(pointsFile_, project_, {}, port).message;
  }

 private:
  fs::path pointsFile_;
  fs::path project_;
  std::vector<std::pair<cgal::Point, cgal::VertexPoint>> sites_;
};

struct Spent {
  double wall = 0;       // seconds by the clock
  double processor = 0;  // seconds of processor time
};

template <class Work>
void AddTime(Spent& spent, Work work) {
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  work();
  spent.processor += static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  spent.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

void BM_CgalConstructionOnly(benchmark::State& state) {
  const Comparison comparison;
  for (auto _ : state) comparison.Construct();
}

void BM_TriangulateJob(benchmark::State& state) {
  const Comparison comparison;
  for (auto _ : state) {
    if (const std::string failure = comparison.Triangulate(); !failure.empty()) {
      state.SkipWithError(failure.c_str());
    }
  }
}

// Both in turns, so that other work on the machine slows them alike. The
// counters are the job's time over the construction's, by the clock and in
// processor time.
void BM_JobOverConstruction(benchmark::State& state) {
  const Comparison comparison;
  Spent construction;
  Spent job;
  for (auto _ : state) {
    AddTime(construction, [&] { comparison.Construct(); });
    AddTime(job, [&] { benchmark::DoNotOptimize(comparison.Triangulate()); });
  }
  state.counters["wall_ratio"] = job.wall / construction.wall;
  state.counters["cpu_ratio"] = job.processor / construction.processor;
}

BENCHMARK(BM_CgalConstructionOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobOverConstruction)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
