/*
 * Runs RuleHolds over every triangle in order and cancels those it selects through WriteCancelled,
 * with progress text every hundred triangles. Unlike the edge-length run, it is not polled for a
 * stop and never restores.
 */
#include "terrain/CancelByPolygon.h"

#include <string>

#include "model/Fence.h"
#include "model/Project.h"
#include "port/Feedback.h"
#include "terrain/Progress.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleState.h"

namespace varn {
namespace {

constexpr int kReportEvery = 100;

bool RuleHolds(const Project& project, const Fence& fence, const TriangleRecord& t, CancelMode mode,
               FenceSide side) {
  // Outside is not the plain negation of inside: under AnyVertex, outside means at least one
  // vertex lies outside the fence.
  const bool inside = side == FenceSide::Inside;
  if (mode == CancelMode::Centroid) {
    const WorldPoint c = Centroid(project, t);
    return FenceContains(fence, c.x, c.y) == inside;
  }
  int within = 0;
  for (const std::int32_t v : t.vertex) {
    const PointRecord& p = project.PointTable.Slot(v);
    if (FenceContains(fence, p.x, p.y)) ++within;
  }
  // With two of three vertices in the fence, AllVertices selects for neither side, while AnyVertex
  // selects for both.
  if (mode == CancelMode::AllVertices) return inside ? within == 3 : within == 0;
  return inside ? within > 0 : within < 3;
}

}  // namespace

int CancelByPolygon(TinStore& tin, const Project& project, const Fence& fence, CancelMode mode,
                    FenceSide side, Feedback& feedback) {
  const int count = tin.TriangleCount();
  int cancelled = 0;
  for (int i = 1; i <= count; ++i) {
    if (i % kReportEvery == 0) {
      feedback.ShowProgress(" Yapılıyor .. " + std::to_string(i) + " / " + std::to_string(count),
                            ProgressPercent(i, count));
    }
    const TriangleRecord& t = tin.Triangle(i);
    if (!RuleHolds(project, fence, t, mode, side)) continue;
    // TinChanged is set for every selected triangle, including one already cancelled, before that
    // triangle is skipped.
    tin.TinChanged = true;
    if (t.Cancelled()) continue;
    WriteCancelled(tin, i, true);
    // Only triangles newly cancelled are counted.
    ++cancelled;
  }
  return cancelled;
}

}  // namespace varn
