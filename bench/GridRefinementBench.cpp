// Greedy refinement of an elevation grid of 800 000 cells against the plain
// Delaunay triangulation of every tenth cell of every tenth row, which gives
// about as many points as the refinement to 0.5 m keeps. The counters show
// how few points the refinement needs for each limit.

#include <benchmark/benchmark.h>

#include <cmath>

#include "triangulation/GridTriangulation.h"

namespace {

using namespace varn;

constexpr std::int32_t kColumns = 1000;
constexpr std::int32_t kRows = 800;
constexpr double kCell = 5;

// Rolling hills of a few tens of metres over 5 km by 4 km.
ElevationGrid Hills() {
  ElevationGrid grid;
  grid.columns = kColumns;
  grid.rows = kRows;
  grid.z.reserve(static_cast<std::size_t>(kColumns) * kRows);
  for (std::int32_t r = 0; r < kRows; ++r) {
    for (std::int32_t c = 0; c < kColumns; ++c) {
      const double e = c * kCell;
      const double n = (kRows - r) * kCell;
      grid.z.push_back(static_cast<float>(900 + 40 * std::sin(e / 700) * std::cos(n / 500) +
                                          15 * std::sin(e / 230 + n / 310) +
                                          5 * std::cos(e / 90) * std::sin(n / 120)));
    }
  }
  return grid;
}

const ElevationGrid& Grid() {
  static const ElevationGrid grid = Hills();
  return grid;
}

void BM_RefineGrid(benchmark::State& state) {
  const double limit = static_cast<double>(state.range(0)) / 100;
  std::size_t points = 0;
  for (auto _ : state) {
    const GridSurface surface = RefineGrid(Grid(), limit, nullptr);
    points = surface.cells.size();
    benchmark::DoNotOptimize(surface.faces.data());
  }
  state.counters["points"] = static_cast<double>(points);
  state.counters["cells"] = static_cast<double>(Grid().z.size());
}
BENCHMARK(BM_RefineGrid)->Arg(50)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SampleGrid(benchmark::State& state) {
  std::size_t points = 0;
  for (auto _ : state) {
    const GridSurface surface = SampleGrid(Grid(), static_cast<std::int32_t>(state.range(0)));
    points = surface.cells.size();
    benchmark::DoNotOptimize(surface.faces.data());
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_SampleGrid)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
