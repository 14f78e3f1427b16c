#include "contours/ContourTracer.h"

#include <algorithm>

#include "contours/LevelCandidates.h"
#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

constexpr std::uint8_t kUntraced = 1;
constexpr std::uint8_t kTraced = 0;

// The first edge whose neighbour is `from`, or -1 in a TIN whose links do not
// point back.
int EntryEdge(const TriangleRecord& triangle, std::int32_t from) {
  for (int edge = 0; edge < 3; ++edge) {
    if (triangle.neighbour[static_cast<std::size_t>(edge)] == from) return edge;
  }
  return -1;
}

std::int32_t Neighbour(const TriangleRecord& triangle, int edge) {
  return triangle.neighbour[static_cast<std::size_t>(edge)];
}

constexpr TriangleRecord kNone{};

}  // namespace

ContourTracer::ContourTracer(const TinStore& tin, const Project& project)
    : tin_(tin), project_(project) {
  points_.reserve(kMaxTracePoints);
}

const TriangleRecord* ContourTracer::TriangleOrNone(std::int32_t i) const {
  return i < 1 ? &kNone : &tin_.Triangle(i);
}

double ContourTracer::Z(std::int32_t vertex) const {
  return project_.PointTable.Slot(vertex).z;
}

// A vertex at the level counts as above it, so a triangle has either no cut
// edge or two.
bool ContourTracer::Crossed(const TriangleRecord& triangle, int edge, double level) const {
  const double za = Z(triangle.vertex[static_cast<std::size_t>(edge)]);
  const double zb = Z(triangle.vertex[static_cast<std::size_t>((edge + 1) % 3)]);
  return (za < level && level <= zb) || (zb < level && level <= za);
}

PlanPoint ContourTracer::CrossingPoint(const TriangleRecord& triangle, int edge,
                                       double level) const {
  const PointRecord& a = project_.PointTable.Slot(triangle.vertex[static_cast<std::size_t>(edge)]);
  const PointRecord& b =
      project_.PointTable.Slot(triangle.vertex[static_cast<std::size_t>((edge + 1) % 3)]);
  const double r = (level - b.z) / (b.z - a.z);
  return {b.x + (b.x - a.x) * r, b.y + (b.y - a.y) * r};
}

int ContourTracer::ExitEdge(const TriangleRecord& triangle, int entry, double level) const {
  for (int step = 1; step <= 2; ++step) {
    const int edge = (entry + step) % 3;
    if (Crossed(triangle, edge, level)) return edge;
  }
  return -1;
}

bool ContourTracer::Append(PlanPoint point) {
  const int count = static_cast<int>(points_.size()) + 1;
  if (count > kMaxTracePoints) {
    overflow_ = count;
    return false;
  }
  points_.push_back(point);
  return true;
}

std::optional<std::int32_t> ContourTracer::Walk(const TriangleRecord* entered, std::int32_t from,
                                                std::int32_t stopAt, double level) {
  while (entered->number > 0 && entered->number != stopAt) {
    const int entry = EntryEdge(*entered, from);
    if (entry < 0) break;
    const int exit = ExitEdge(*entered, entry, level);
    if (exit < 0) break;
    if (!Append(CrossingPoint(*entered, exit, level))) return std::nullopt;
    Mark(entered->number, kTraced);
    from = entered->number;
    entered = TriangleOrNone(Neighbour(*entered, exit));
  }
  return entered->number;
}

std::optional<int> ContourTracer::TraceLevel(double level, ContourSink& sink) {
  // Only the candidates are ever checked for a mark, so only their marks
  // need resetting.
  LevelCandidates(tin_, project_, level, candidates_);
  marks_.resize(static_cast<std::size_t>(tin_.TriangleCount()) + 1);
  for (const std::int32_t t : candidates_) Mark(t, kUntraced);
  for (const std::int32_t t : candidates_) {
    if (marks_[static_cast<std::size_t>(t)] != kUntraced) continue;
    const TriangleRecord& origin = tin_.Triangle(t);
    if (origin.number <= 0) continue;
    int first = 0;
    while (first < 3 && !Crossed(origin, first, level)) ++first;
    if (first == 3) continue;
    points_.clear();
    points_.push_back(CrossingPoint(origin, first, level));
    Mark(t, kTraced);
    const std::optional<std::int32_t> stop =
        Walk(TriangleOrNone(Neighbour(origin, first)), t, t, level);
    if (!stop) return overflow_;
    if (*stop == t) {
      if (!Append(points_.front())) return overflow_;
    } else {
      const auto forward = static_cast<std::ptrdiff_t>(points_.size());
      if (!Walk(&origin, Neighbour(origin, first), 0, level)) return overflow_;
      std::reverse(points_.begin(), points_.begin() + forward);
    }
    if (points_.size() > 3) sink.Contour(level, points_);
  }
  return std::nullopt;
}

}  // namespace varn
