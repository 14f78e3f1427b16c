/*
 * Walks every triangle in order, tests its corners with AnyAxisLonger, and flips its cancelled
 * state through WriteCancelled. It polls feedback for a stop and shows percent progress as it
 * goes. The sign of the value chooses cancel or restore, and its magnitude is the limit.
 */
#include "terrain/CancelByEdgeLength.h"

#include <cmath>

#include "model/Project.h"
#include "port/Feedback.h"
#include "terrain/Progress.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleState.h"

namespace varn {
namespace {

// Tests each pair of corners per axis, not by edge length; with limit 50, corners (0, 0) and (40,
// 40) pass although the edge is about 56.6 long.
bool AnyAxisLonger(const Project& project, const TriangleRecord& t, double limit) {
  const PointRecord& p1 = project.PointTable.Slot(t.vertex[0]);
  const PointRecord& p2 = project.PointTable.Slot(t.vertex[1]);
  const PointRecord& p3 = project.PointTable.Slot(t.vertex[2]);
  return std::abs(p2.x - p1.x) > limit || std::abs(p2.y - p1.y) > limit ||
         std::abs(p3.x - p1.x) > limit || std::abs(p3.y - p1.y) > limit ||
         std::abs(p2.x - p3.x) > limit || std::abs(p2.y - p3.y) > limit;
}

}  // namespace

CancelRun CancelByEdgeLength(TinStore& tin, const Project& project, double value,
                             Feedback& feedback) {
  // A value of 0 means restoring with limit 0, which touches every cancelled triangle whose
  // corners differ at all on some axis.
  const bool cancel = value > 0;
  const double limit = std::abs(value);
  const int count = tin.TriangleCount();
  CancelRun run;
  int shown = -1;
  for (int i = 1; i <= count; ++i) {
    if (feedback.CancelRequested()) {
      run.interrupted = true;
      return run;
    }
    // Progress is shown only when the percentage changes, so the number of updates does not grow
    // with the triangle count.
    if (const int percent = ProgressPercent(i, count); percent != shown) {
      shown = percent;
      feedback.ShowProgress(PercentCaption(percent), percent);
    }
    const TriangleRecord& t = tin.Triangle(i);
    // Cancelling looks at normal triangles only, restoring at cancelled ones.
    if (t.Cancelled() == cancel || !AnyAxisLonger(project, t, limit)) continue;
    WriteCancelled(tin, i, cancel);
    ++run.changed;
  }
  return run;
}

}  // namespace varn
