/*
 * Gathers the triangles around a point, either by scanning every triangle or by walking neighbour
 * links from the triangle located at it. It interpolates an elevation from those triangles' other
 * vertices with inverse-distance weights. InterpolateZeroElevations chains FanAround,
 * ElevationFromNeighbours and WeightedElevation to fill zero elevations one point at a time.
 */
#include "terrain/PointFan.h"

#include <algorithm>
#include <cmath>

#include "model/Project.h"
#include "port/Feedback.h"
#include "terrain/NamedPointSync.h"
#include "terrain/Progress.h"
#include "terrain/TinStore.h"
#include "terrain/TriangleGeometry.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

constexpr double kZeroDistance = 1e-10;
constexpr int kReportEvery = 100;

// The position (0..2) of the point among the triangle's vertices, or -1.
int CornerOf(const TriangleRecord& t, int index) {
  const auto found = std::ranges::find(t.vertex, index);
  return found == t.vertex.end() ? -1 : static_cast<int>(found - t.vertex.begin());
}

// The next triangle of the fan across edge `edgeOf(corner)` of `current`, or
// 0 at the boundary, on a neighbour that does not share the point, or on one
// already in the fan.
template <class EdgeOf>
int NextInFan(const TinStore& tin, int current, int index, const std::vector<int>& fan,
              EdgeOf edgeOf) {
  const TriangleRecord& t = tin.Triangle(current);
  // edgeOf maps the point's corner to the neighbour slot to cross; refusing triangles already in
  // the fan makes every walk end.
  const std::int32_t next = t.neighbour[edgeOf(CornerOf(t, index))];
  if (next < 1 || next > tin.TriangleCount()) return 0;
  if (CornerOf(tin.Triangle(next), index) < 0) return 0;
  if (std::ranges::find(fan, next) != fan.end()) return 0;
  return next;
}

}  // namespace

std::vector<int> TrianglesUsingPoint(const TinStore& tin, int index) {
  std::vector<int> around;
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    // A void record has the point as all three corners but no surface.
    const TriangleRecord& t = tin.Triangle(i);
    if (!IsVoidTriangle(t) && CornerOf(t, index) >= 0) around.push_back(i);
  }
  return around;
}

void WeightedElevation::Add(double distance, double z) {
  // Example: a neighbour at distance 2 with z 10 adds 0.5 to the weights and 5 to the weighted
  // sum.
  const double w = 1 / (distance == 0 ? kZeroDistance : distance);
  weights = weights + w;
  weighted = weighted + w * z;
}

std::optional<double> WeightedElevation::Value() const {
  if (weights == 0) return std::nullopt;
  return weighted / weights;
}

WeightedElevation ElevationFromNeighbours(const TinStore& tin, const Project& project, int index,
                                          const std::vector<int>& around, NeighbourZ which) {
  const PointRecord& p = project.PointTable.Slot(index);
  WeightedElevation sums;
  for (const int number : around) {
    for (const std::int32_t v : tin.Triangle(number).vertex) {
      if (v == index) continue;
      const PointRecord& other = project.PointTable.Slot(v);
      // NonZero skips neighbours whose elevation is exactly 0, so points not yet filled do not
      // pull the result toward 0.
      if (which == NeighbourZ::NonZero && other.z == 0) continue;
      const double dx = other.x - p.x;
      const double dy = other.y - p.y;
      sums.Add(std::sqrt(dx * dx + dy * dy), other.z);
    }
  }
  return sums;
}

std::vector<int> FanAround(TinStore& tin, const Project& project, int index) {
  const PointRecord& p = project.PointTable.Slot(index);
  const std::optional<TriangleRecord> found = LocateTriangle(tin, project, p.x, p.y);
  if (!found) return {};
  // The located triangle's number may come back negative; its magnitude is the table number.
  const int start = std::abs(found->number);
  if (CornerOf(tin.Triangle(start), index) < 0) return {};
  std::vector<int> fan{start};
  const auto leaving = [](int corner) { return corner; };
  // Leaving crosses the neighbour slot equal to the point's corner; entering crosses the slot
  // before it, (corner + 2) % 3.
  const auto entering = [](int corner) { return (corner + 2) % 3; };
  for (int t = NextInFan(tin, start, index, fan, leaving); t != 0;
       t = NextInFan(tin, t, index, fan, leaving)) {
    fan.push_back(t);
  }
  // Round to the start again: the fan is closed.
  const TriangleRecord& last = tin.Triangle(fan.back());
  // A single triangle is never taken as closed, so its other side is still walked.
  if (last.neighbour[static_cast<std::size_t>(leaving(CornerOf(last, index)))] == start &&
      fan.size() > 1) {
    return fan;
  }
  // The second walk appends to the same list, so an open fan comes out as one side of the start
  // and then the other.
  for (int t = NextInFan(tin, start, index, fan, entering); t != 0;
       t = NextInFan(tin, t, index, fan, entering)) {
    fan.push_back(t);
  }
  return fan;
}

CancelRun InterpolateZeroElevations(TinStore& tin, Project& project, Feedback& feedback) {
  CancelRun run;
  const int count = tin.TinPointCount;
  for (int i = 1; i <= count; ++i) {
    if (StopOrReport(feedback, i, count, kReportEvery)) {
      run.interrupted = true;
      return run;
    }
    if (project.PointTable.Slot(i).z != 0 || !EditablePoint(tin, project, i)) continue;
    const std::vector<int> fan = FanAround(tin, project, i);
    const std::optional<double> z =
        ElevationFromNeighbours(tin, project, i, fan, NeighbourZ::NonZero).Value();
    // A point with no non-zero neighbour keeps its 0.
    if (!z) continue;
    PointRecord point = project.PointTable.Slot(i);
    point.z = *z;
    tin.ChangePoint(i, point);
    // The sync copies the entry's new coordinates into a named point's record, so it must follow
    // ChangePoint.
    SyncNamedPoint(tin, project, i);
    project.ProjectChanged = true;
    ++run.changed;
  }
  return run;
}

}  // namespace varn
