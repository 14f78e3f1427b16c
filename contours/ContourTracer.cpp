#include "contours/ContourTracer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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

// Kept out of the walk, which only ever meets it in a damaged TIN.
[[noreturn, gnu::cold, gnu::noinline]] void OutOfRange(const char* what, std::int32_t i,
                                                       std::size_t limit) {
  throw std::out_of_range(std::string(what) + " " + std::to_string(i) + " out of range (limit " +
                          std::to_string(limit) + ")");
}

// Element i (1-based) of a table a triangle names, refused as the table's
// own look-up refuses it.
template <class T>
const T& Numbered(std::span<const T> table, std::int32_t i, const char* what) {
  if (static_cast<std::uint32_t>(i) - 1U >= table.size()) OutOfRange(what, i, table.size());
  return table[static_cast<std::size_t>(i) - 1];
}

constexpr TriangleRecord kNone{};

}  // namespace

ContourTracer::ContourTracer(const TinStore& tin, const Project& project)
    : tin_(tin), project_(project) {
  contour_.reserve(kMaxTracePoints);
}

const TriangleRecord* ContourTracer::TriangleOrNone(std::int32_t i) const {
  return i < 1 ? &kNone : &Numbered(triangles_, i, "triangle");
}

const PointRecord& ContourTracer::Corner(const TriangleRecord& triangle, int k) const {
  return Numbered(points_, triangle.vertex[static_cast<std::size_t>(k % 3)], "slot");
}

// A vertex at the level counts as above it, so a triangle has either no cut
// edge or two.
std::optional<PlanPoint> ContourTracer::Crossing(const TriangleRecord& triangle, int edge,
                                                 double level) const {
  const PointRecord& a = Corner(triangle, edge);
  const PointRecord& b = Corner(triangle, edge + 1);
  if (!((a.z < level && level <= b.z) || (b.z < level && level <= a.z))) return std::nullopt;
  const double r = (level - b.z) / (b.z - a.z);
  return PlanPoint{b.x + (b.x - a.x) * r, b.y + (b.y - a.y) * r};
}

int ContourTracer::ExitEdge(const TriangleRecord& triangle, int entry, double level,
                            PlanPoint& crossing) const {
  for (int step = 1; step <= 2; ++step) {
    const int edge = (entry + step) % 3;
    if (const std::optional<PlanPoint> point = Crossing(triangle, edge, level)) {
      crossing = *point;
      return edge;
    }
  }
  return -1;
}

bool ContourTracer::Append(PlanPoint point) {
  const int count = static_cast<int>(contour_.size()) + 1;
  if (count > kMaxTracePoints) {
    overflow_ = count;
    return false;
  }
  contour_.push_back(point);
  return true;
}

std::optional<std::int32_t> ContourTracer::Walk(const TriangleRecord* entered, std::int32_t from,
                                                std::int32_t stopAt, double level) {
  while (entered->number > 0 && entered->number != stopAt) {
    const int entry = EntryEdge(*entered, from);
    if (entry < 0) break;
    PlanPoint crossing;
    const int exit = ExitEdge(*entered, entry, level, crossing);
    if (exit < 0) break;
    if (!Append(crossing)) return std::nullopt;
    marks_.at(static_cast<std::size_t>(entered->number)) = kTraced;
    from = entered->number;
    entered = TriangleOrNone(Neighbour(*entered, exit));
  }
  return entered->number;
}

std::optional<int> ContourTracer::TraceLevel(double level, ContourSink& sink) {
  triangles_ = tin_.Triangles();
  points_ = project_.PointTable.Slots();
  // Only the triangles the spans name are ever checked for a mark, so only
  // their marks need resetting. Most of them are passed by a walk before the
  // loop reaches them; only the others are asked whether the level starts a
  // trace in them.
  tin_.TrianglesSpanning(level, spanning_);
  const LevelCandidates candidates(tin_, project_, level);
  marks_.resize(triangles_.size() + 1);
  for (const std::int32_t t : spanning_) marks_.at(static_cast<std::size_t>(t)) = kUntraced;
  for (const std::int32_t t : spanning_) {
    if (marks_[static_cast<std::size_t>(t)] != kUntraced || !candidates.Contains(t)) continue;
    const TriangleRecord& origin = *TriangleOrNone(t);
    if (origin.number <= 0) continue;
    int first = 0;
    std::optional<PlanPoint> start;
    while (first < 3 && !(start = Crossing(origin, first, level))) ++first;
    if (!start) continue;
    contour_.clear();
    contour_.push_back(*start);
    marks_[static_cast<std::size_t>(t)] = kTraced;
    const std::optional<std::int32_t> stop =
        Walk(TriangleOrNone(Neighbour(origin, first)), t, t, level);
    if (!stop) return overflow_;
    if (*stop == t) {
      if (!Append(contour_.front())) return overflow_;
    } else {
      const auto forward = static_cast<std::ptrdiff_t>(contour_.size());
      if (!Walk(&origin, Neighbour(origin, first), 0, level)) return overflow_;
      std::reverse(contour_.begin(), contour_.begin() + forward);
    }
    if (contour_.size() > 3) sink.Contour(level, contour_);
  }
  return std::nullopt;
}

}  // namespace varn
