/*
 * Restores cancelled triangles one by one in number order, writing each at once and counting the
 * writes; a stop before any triangle ends the run early.
 */
#include "terrain/RestoreAllTriangles.h"

#include "port/Feedback.h"
#include "terrain/Progress.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleState.h"

namespace varn {
namespace {

constexpr int kReportEvery = 100;

}  // namespace

CancelRun RestoreAllTriangles(TinStore& tin, Feedback& feedback) {
  const int count = tin.TriangleCount();
  CancelRun run;
  for (int i = 1; i <= count; ++i) {
    if (StopOrReport(feedback, i, count, kReportEvery)) {
      run.interrupted = true;
      return run;
    }
    if (!tin.Triangle(i).Cancelled()) continue;
    WriteCancelled(tin, i, false);
    ++run.changed;
  }
  // Reached only when the loop ends without a stop, although an interrupted run has already
  // written its restorations.
  tin.TinChanged = true;
  return run;
}

}  // namespace varn
