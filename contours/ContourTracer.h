#pragma once
// Traces the contours of one level through the TIN: every triangle the level
// cuts contributes the segment between the crossing points of its two cut
// edges, and the segments are chained by walking from neighbour to neighbour
// until the walk leaves the TIN, meets a cancelled triangle or comes back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "contours/ContourSink.h"
#include "model/PointRecord.h"
#include "terrain/TriangleRecord.h"

namespace varn {

class Project;
class TinStore;

// A contour longer than this is not traced; its level is abandoned.
inline constexpr int kMaxTracePoints = 90000;

class ContourTracer {
 public:
  // The TIN must not change while a level is traced; between levels it may.
  // Levels may come in any order. Each tracer keeps its own marks, so
  // tracers on several threads may share one TIN.
  ContourTracer(const TinStore& tin, const Project& project);

  // Hands every contour of `level` with more than three points to `sink`:
  // contours in the order of their start triangles (the lowest-numbered
  // untraced triangle the level cuts), an open one running from the end the
  // forward walk reached to the end the backward walk reached. Returns the
  // point count that went over the limit when the level was cut short there;
  // the contours handed over before stay.
  std::optional<int> TraceLevel(double level, ContourSink& sink);

 private:
  // The point at corner k % 3.
  const PointRecord& Corner(const TriangleRecord& triangle, int k) const;
  // The crossing point of edge `edge` when the level cuts it.
  std::optional<PlanPoint> Crossing(const TriangleRecord& triangle, int edge, double level) const;
  // The first cut edge after `entry` in the cyclic order, or -1; its
  // crossing point goes to `crossing`.
  int ExitEdge(const TriangleRecord& triangle, int entry, double level, PlanPoint& crossing) const;
  // Appends a point; false when that would pass the limit.
  bool Append(PlanPoint point);
  // Walks through `entered`, reached from triangle `from`, and on through the
  // triangles beyond its cut edges until the walk leaves the TIN, meets a
  // cancelled triangle or enters `stopAt`. Returns the number of the triangle
  // that stopped it (0 for none or a cancelled one), or nullopt when the
  // limit was passed.
  std::optional<std::int32_t> Walk(const TriangleRecord* entered, std::int32_t from,
                                   std::int32_t stopAt, double level);
  // Triangle i in place, or the all-zero record that stands for none when
  // i < 1: the walks step through it once per triangle they cross.
  const TriangleRecord* TriangleOrNone(std::int32_t i) const;

  const TinStore& tin_;
  const Project& project_;
  // The TIN's triangles and the point table as they stand for the level
  // being traced.
  std::span<const TriangleRecord> triangles_;
  std::span<const PointRecord> points_;
  std::vector<std::int32_t> spanning_;  // the triangles whose spans hold the level
  // One byte per triangle number: whether this level's walks have passed it.
  std::vector<std::uint8_t> marks_;
  std::vector<PlanPoint> contour_;
  int overflow_ = 0;
};

}  // namespace varn
