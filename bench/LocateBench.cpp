// Point location in a 1 000 000-triangle TIN. Each query walks from the
// triangle where the previous one ended, so the order of the queries decides
// the cost: random points send every walk across a good part of the TIN,
// points along scan lines stay in the same or the next triangle.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <vector>

#include "bench/GridProject.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "terrain/TriangleGeometry.h"

namespace {

using namespace varn;
using namespace varn::bench;

constexpr int kQueries = 1000000;
constexpr int kScanLines = 1000;
constexpr double kHeight = kGridSpacing * (kGridRows - 1);
constexpr double kWidth = kGridSpacing * (kGridColumns - 1);

std::vector<WorldPoint> RandomPoints() {
  std::mt19937_64 random(20060101);
  std::uniform_real_distribution<double> north(kGridNorth, kGridNorth + kHeight);
  std::uniform_real_distribution<double> east(kGridEast, kGridEast + kWidth);
  std::vector<WorldPoint> points(kQueries);
  for (WorldPoint& p : points) {
    p.x = north(random);
    p.y = east(random);
  }
  return points;
}

// Row after row from south to north, each from west to east.
std::vector<WorldPoint> ScanLinePoints() {
  std::vector<WorldPoint> points;
  points.reserve(kQueries);
  const int perLine = kQueries / kScanLines;
  for (int row = 0; row < kScanLines; ++row) {
    for (int column = 0; column < perLine; ++column) {
      points.push_back({.y = kGridEast + (column + 0.5) * kWidth / perLine,
                        .x = kGridNorth + (row + 0.5) * kHeight / kScanLines});
    }
  }
  return points;
}

void Locate(benchmark::State& state, const std::vector<WorldPoint>& points) {
  OpenedGridProject grid;
  if (!grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  Session& session = grid.session();
  for (auto _ : state) {
    int found = 0;
    for (const WorldPoint& p : points) {
      found += LocateTriangle(session.tin, session.project, p.x, p.y) ? 1 : 0;
    }
    if (found != kQueries) state.SkipWithError("a point inside the TIN was not found");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kQueries);
}

void BM_LocateRandomOrder(benchmark::State& state) {
  Locate(state, RandomPoints());
}

void BM_LocateScanLineOrder(benchmark::State& state) {
  Locate(state, ScanLinePoints());
}

BENCHMARK(BM_LocateRandomOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateScanLineOrder)->Unit(benchmark::kMillisecond);

}  // namespace
