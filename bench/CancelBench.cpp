// Cancelling by edge length over the 998 002-triangle grid TIN. With a limit
// above the grid spacing nothing changes and the run is the pure test of
// every triangle; with one below it every triangle is cancelled and written
// to the triangle file, then restored again, so the shared grid project is
// left as it was found.

#include <benchmark/benchmark.h>

#include "bench/GridProject.h"
#include "terrain/CancelByEdgeLength.h"

namespace {

using namespace varn;
using namespace varn::bench;

void CancelByEdgeLengthNoneCancelled(benchmark::State& state) {
  OpenedGridProject grid;
  if (!grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  Session& session = grid.session();
  for (auto _ : state) {
    const CancelRun run =
        CancelByEdgeLength(session.tin, session.project, 2 * kGridSpacing, session.port);
    benchmark::DoNotOptimize(run.changed);
  }
  state.SetItemsProcessed(state.iterations() * session.tin.TriangleCount());
}
BENCHMARK(CancelByEdgeLengthNoneCancelled)->Unit(benchmark::kMillisecond);

void CancelByEdgeLengthAllThenRestore(benchmark::State& state) {
  OpenedGridProject grid;
  if (!grid.Opened()) {
    state.SkipWithError("open failed");
    return;
  }
  Session& session = grid.session();
  for (auto _ : state) {
    const CancelRun cancelled =
        CancelByEdgeLength(session.tin, session.project, kGridSpacing / 2, session.port);
    const CancelRun restored =
        CancelByEdgeLength(session.tin, session.project, -kGridSpacing / 2, session.port);
    if (cancelled.changed != session.tin.TriangleCount() || restored.changed != cancelled.changed) {
      state.SkipWithError("not every triangle changed");
      return;
    }
  }
  // Every triangle is written twice per iteration.
  state.SetItemsProcessed(state.iterations() * 2 * session.tin.TriangleCount());
}
BENCHMARK(CancelByEdgeLengthAllThenRestore)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
