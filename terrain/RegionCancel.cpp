#include "terrain/RegionCancel.h"

#include <cmath>
#include <vector>

#include "model/LayerSwitch.h"
#include "model/PolygonBuffer.h"
#include "model/Project.h"
#include "port/Feedback.h"
#include "terrain/Progress.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/TriangleState.h"

namespace varn {
namespace {

bool CentroidInside(const Project& project, const PolygonBuffer& outline, const TriangleRecord& t) {
  const WorldPoint c = Centroid(project, t);
  return PointInPolygon(outline, c.x, c.y);
}

// Spreads the cancellation from `start` across every neighbour that is
// normal and has its centroid inside. A triangle is cancelled as it is
// pushed, so none is pushed twice, and the stack grows as far as it must.
int Spread(TinStore& tin, const Project& project, const PolygonBuffer& outline, int start) {
  std::vector<int> stack{start};
  int written = 0;
  while (!stack.empty()) {
    const int current = stack.back();
    stack.pop_back();
    for (const std::int32_t n : tin.Triangle(current).neighbour) {
      if (n < 1 || n > tin.TriangleCount()) continue;
      const TriangleRecord& next = tin.Triangle(n);
      if (next.Cancelled() || !CentroidInside(project, outline, next)) continue;
      WriteCancelled(tin, n, true);
      ++written;
      stack.push_back(n);
    }
  }
  return written;
}

// The first normal triangle, in table order, whose centroid lies inside.
std::optional<int> FirstTriangleInside(const TinStore& tin, const Project& project,
                                       const PolygonBuffer& outline) {
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    const TriangleRecord& t = tin.Triangle(i);
    if (!t.Cancelled() && CentroidInside(project, outline, t)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> CancelFromSeed(TinStore& tin, const Project& project,
                                  const PolygonBuffer& outline, double x, double y) {
  const std::optional<TriangleRecord> found = LocateTriangle(tin, project, x, y);
  if (!found) return std::nullopt;
  if (!CentroidInside(project, outline, *found)) return 0;
  const int start = std::abs(found->number);
  WriteCancelled(tin, start, true);
  return 1 + Spread(tin, project, outline, start);
}

std::optional<SeedPoint> RegionSeed(const PolygonBuffer& outline) {
  const auto v = outline.Vertices();
  if (v.size() < 3) return std::nullopt;
  // The buffer ends with a copy of the first vertex.
  const std::size_t n = v.size() - 1;
  double twiceArea = 0;
  for (std::size_t i = 0; i < n; ++i) {
    twiceArea = twiceArea + v[i].x * (v[(i + 1) % n].y - v[(i + n - 1) % n].y);
  }
  const WorldPoint& p1 = v[0];
  const WorldPoint& p2 = v[1];
  // Clockwise outlines have a positive area; the inside is then to the
  // right of the first edge.
  const double dx = twiceArea / 2 > 0 ? p1.x - p2.x : p2.x - p1.x;
  const double dy = twiceArea / 2 > 0 ? p1.y - p2.y : p2.y - p1.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return std::nullopt;
  const double mx = (p1.x + p2.x) / 2;
  const double my = (p1.y + p2.y) / 2;
  return SeedPoint{mx + 0.5 * dy / length, my - 0.5 * dx / length};
}

CancelRun CancelInAllRegions(TinStore& tin, const Project& project, Feedback& feedback) {
  const int count = project.RegionTable.Count();
  CancelRun run;
  PolygonBuffer outline;
  for (int r = 1; r <= count; ++r) {
    const std::optional<RegionRecord>& region = project.RegionTable.Load(r);
    if (!region || !LayerIsOn(project, region->layer)) continue;
    if (feedback.CancelRequested()) {
      run.interrupted = true;
      return run;
    }
    const int percent = ProgressPercent(r, count);
    feedback.ShowProgress(PercentCaption(percent), percent);
    if (!outline.Fill(project, *region)) continue;
    const std::optional<SeedPoint> seed = RegionSeed(outline);
    if (!seed) continue;
    std::optional<int> written = CancelFromSeed(tin, project, outline, seed->x, seed->y);
    if (written && *written == 0) {
      // The triangle at the seed straddles the region's first edge (its
      // centroid is outside) when the TIN does not follow the outline, as
      // over a parcel drawn on the terrain: the fill starts from a triangle
      // that is inside instead of cancelling nothing.
      if (const std::optional<int> start = FirstTriangleInside(tin, project, outline)) {
        WriteCancelled(tin, *start, true);
        written = 1 + Spread(tin, project, outline, *start);
      }
    }
    if (written) {
      run.changed += *written;
      tin.TinChanged = true;
    }
  }
  return run;
}

}  // namespace varn
