#include "terrain/Corridor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "messages/Catalogues.h"
#include "model/Project.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

// Square metres: how far outside an edge a vertex may lie while A is being
// located and still count as inside.
constexpr double kLocateTolerance = 0.00001;
// The line A-B must clearly separate the two far corners of the triangle
// entered at A; a corner this close to it counts as on the line.
constexpr double kLineTolerance = 0.0001;
// The same for every other crossing test.
constexpr double kCrossingTolerance = 0.01;

// Why a segment is refused, in the program's words. The catalogue has no
// text for these: the walks they end used to run without end.
constexpr std::string_view kNotVertex = " Numaralı nokta üçgenlerin köşesi değil !!!";
constexpr std::string_view kLeavesTin = " kenarı üçgenlemenin dışına çıkıyor !!!";
constexpr std::string_view kThroughPoint = " kenarı bir üçgen noktasının üzerinden geçiyor !!!";

class CorridorWalk {
 public:
  CorridorWalk(EdgeSwapWork& work, const TinStore& tin, const Project& project, std::int32_t a,
               std::int32_t b, const SwapMessageSink& show)
      : work_(work), tin_(tin), project_(project), a_(a), b_(b), show_(show) {}

  CorridorOutcome Run();

 private:
  const PointRecord& Point(std::int32_t index) const { return project_.PointTable.Slot(index); }
  // Position of the point in the triangle, matched by point number.
  int PositionOf(const TriangleRecord& t, std::int32_t point) const;
  bool IsTriangle(std::int32_t number) const {
    return number >= 1 && number <= tin_.TriangleCount() && !IsVoidTriangle(tin_.Triangle(number));
  }

  std::optional<std::int32_t> TriangleAtVertex(std::int32_t hint, std::int32_t point) const;
  std::optional<std::int32_t> WalkTowards(std::int32_t start, std::int32_t point) const;
  std::optional<std::int32_t> FirstCrossed(std::int32_t start);
  bool WalkToB(TriangleRecord current, int entry);
  std::optional<int> ExitEdge(const TriangleRecord& t, int entry) const;
  std::optional<int> EdgeTowards(std::int32_t number, std::int32_t from) const;

  bool AddToCorridor(const TriangleRecord& t);
  bool AddToRing(std::int32_t neighbour, std::int32_t corridorNumber);

  CorridorOutcome Refuse(std::string text);
  CorridorOutcome RefuseSegment(std::string_view why);
  bool LimitFailure();

  EdgeSwapWork& work_;
  const TinStore& tin_;
  const Project& project_;
  const std::int32_t a_;
  const std::int32_t b_;
  const SwapMessageSink& show_;
  // A corner met on the ray from A towards B while turning around A.
  bool pointOnRay_ = false;
  std::optional<CorridorOutcome> refusal_;
};

int CorridorWalk::PositionOf(const TriangleRecord& t, std::int32_t point) const {
  const std::int32_t number = Point(point).number;
  for (int k = 0; k < 3; ++k) {
    if (Point(t.vertex[static_cast<std::size_t>(k)]).number == number) return k;
  }
  return -1;
}

// The walk that locates a chain point. It leaves through the first edge that
// has the point outside and a triangle beyond; on a TIN whose neighbours go
// round in circles, or when the point lies beyond the outer boundary, it
// gives up and every triangle is searched for the point as a corner.
std::optional<std::int32_t> CorridorWalk::TriangleAtVertex(std::int32_t hint,
                                                           std::int32_t point) const {
  if (const auto found = WalkTowards(IsTriangle(hint) ? hint : 1, point)) return found;
  for (std::int32_t n = 1; n <= tin_.TriangleCount(); ++n) {
    if (!IsVoidTriangle(tin_.Triangle(n)) && PositionOf(tin_.Triangle(n), point) >= 0) return n;
  }
  return std::nullopt;
}

std::optional<std::int32_t> CorridorWalk::WalkTowards(std::int32_t start,
                                                      std::int32_t point) const {
  const PointRecord& p = Point(point);
  std::int32_t current = start;
  for (int steps = 0; steps < tin_.TriangleCount() && IsTriangle(current); ++steps) {
    const TriangleRecord& t = tin_.Triangle(current);
    std::int32_t next = 0;
    bool inside = true;
    for (std::size_t k = 0; k < 3; ++k) {
      if (SideOf(Point(t.vertex[k]), Point(t.vertex[(k + 1) % 3]), p) <= kLocateTolerance) continue;
      inside = false;
      if (next == 0 && t.neighbour[k] != TriangleRecord::kOutside) next = t.neighbour[k];
    }
    if (inside) {
      if (PositionOf(t, point) >= 0) return current;
      return std::nullopt;
    }
    if (next == 0) return std::nullopt;
    current = next;
  }
  return std::nullopt;
}

// Turns around A, forward across the edge D-A and backward across A-C when
// the forward turn meets the outer boundary, until the triangle whose far
// edge C-D the segment crosses, or whose far corners include B. Every
// triangle around A is visited at most once in each direction.
std::optional<std::int32_t> CorridorWalk::FirstCrossed(std::int32_t start) {
  const PointRecord& pa = Point(a_);
  const PointRecord& pb = Point(b_);
  std::int32_t current = start;
  bool forward = true;
  int turns = 0;
  for (int steps = 0; steps <= 2 * tin_.TriangleCount(); ++steps) {
    const TriangleRecord& t = tin_.Triangle(current);
    const int at = PositionOf(t, a_);
    if (at < 0) return std::nullopt;
    const auto ia = static_cast<std::size_t>(at);
    const std::int32_t c = t.vertex[(ia + 1) % 3];
    const std::int32_t d = t.vertex[(ia + 2) % 3];
    if (Point(c).number == pb.number || Point(d).number == pb.number) return current;
    const PointRecord& pc = Point(c);
    const PointRecord& pd = Point(d);
    const double sc = SideOf(pa, pb, pc);
    const double sd = SideOf(pa, pb, pd);
    if (StrictlyApart(sc, sd, kLineTolerance) &&
        StrictlyApart(SideOf(pc, pd, pa), SideOf(pc, pd, pb), kCrossingTolerance)) {
      return current;
    }
    const auto ahead = [&](const PointRecord& p, double side) {
      return std::abs(side) <= kLineTolerance &&
             (p.x - pa.x) * (pb.x - pa.x) + (p.y - pa.y) * (pb.y - pa.y) > 0;
    };
    pointOnRay_ = pointOnRay_ || ahead(pc, sc) || ahead(pd, sd);
    std::int32_t next = forward ? t.neighbour[(ia + 2) % 3] : t.neighbour[ia];
    if (next == TriangleRecord::kOutside) {
      if (++turns > 1) return std::nullopt;
      forward = !forward;
      next = forward ? t.neighbour[(ia + 2) % 3] : t.neighbour[ia];
      if (next == TriangleRecord::kOutside) return std::nullopt;
    }
    if (!IsTriangle(next) || (next == start && forward && turns == 0)) return std::nullopt;
    current = next;
  }
  return std::nullopt;
}

CorridorOutcome CorridorWalk::Run() {
  if (Point(a_).number == Point(b_).number) return CorridorOutcome::AlreadyEdge;
  const auto startA = TriangleAtVertex(work_.SwapHint, a_);
  if (!startA) return Refuse(std::to_string(Point(a_).number) + std::string(kNotVertex));
  work_.SwapHint = *startA;
  if (!TriangleAtVertex(*startA, b_)) {
    return Refuse(std::to_string(Point(b_).number) + std::string(kNotVertex));
  }
  const auto first = FirstCrossed(*startA);
  if (!first) return RefuseSegment(pointOnRay_ ? kThroughPoint : kLeavesTin);
  const TriangleRecord& t = tin_.Triangle(*first);
  if (PositionOf(t, b_) >= 0) return CorridorOutcome::AlreadyEdge;

  work_.corridorVertices.assign(t.vertex.begin(), t.vertex.end());
  work_.ring.clear();
  work_.doneCount = 0;
  const auto ia = static_cast<std::size_t>(PositionOf(t, a_));
  const std::int32_t number = std::abs(t.number);
  if (!AddToRing(t.neighbour[ia], number) || !AddToRing(t.neighbour[(ia + 2) % 3], number) ||
      !AddToCorridor(t) || !WalkToB(t, static_cast<int>(ia))) {
    return *refusal_;
  }
  return CorridorOutcome::Collected;
}

// Leaves every triangle through the edge that separates A from B, until the
// triangle with B as a corner. The corridor limit bounds the walk.
bool CorridorWalk::WalkToB(TriangleRecord current, int entry) {
  while (PositionOf(current, b_) < 0) {
    const std::optional<int> exit = ExitEdge(current, entry);
    if (!exit) {
      RefuseSegment(kThroughPoint);
      return false;
    }
    const auto third = static_cast<std::size_t>(3 - entry - *exit);
    const std::int32_t number = std::abs(current.number);
    if (!AddToRing(current.neighbour[third], number)) return false;
    const std::int32_t next = current.neighbour[static_cast<std::size_t>(*exit)];
    if (next == TriangleRecord::kOutside) {
      RefuseSegment(kLeavesTin);
      return false;
    }
    const std::optional<int> back = EdgeTowards(next, number);
    if (!back) {
      Refuse(std::string(TerrainMessage(Terrain::kBrokenTin)));
      return false;
    }
    entry = *back;
    current = tin_.Triangle(next);
    if (!AddToCorridor(current)) return false;
  }
  for (int k = 1; k <= 2; ++k) {
    const auto edge = static_cast<std::size_t>((entry + k) % 3);
    if (!AddToRing(current.neighbour[edge], std::abs(current.number))) return false;
  }
  return true;
}

// The edge of triangle `number` that leads back to `from`; none when the
// neighbours do not point back at each other.
std::optional<int> CorridorWalk::EdgeTowards(std::int32_t number, std::int32_t from) const {
  if (!IsTriangle(number)) return std::nullopt;
  const auto& neighbours = tin_.Triangle(number).neighbour;
  const auto back = std::ranges::find(neighbours, from);
  if (back == neighbours.end()) return std::nullopt;
  return static_cast<int>(back - neighbours.begin());
}

std::optional<int> CorridorWalk::ExitEdge(const TriangleRecord& t, int entry) const {
  for (int k = 1; k <= 2; ++k) {
    const auto edge = static_cast<std::size_t>((entry + k) % 3);
    if (SegmentsCross(Point(t.vertex[edge]), Point(t.vertex[(edge + 1) % 3]), Point(a_),
                      Point(b_))) {
      return static_cast<int>(edge);
    }
  }
  return std::nullopt;
}

bool CorridorWalk::AddToCorridor(const TriangleRecord& t) {
  if (work_.corridor.size() >= EdgeSwapWork::kMaxCorridor) return LimitFailure();
  for (const std::int32_t v : t.vertex) {
    if (std::ranges::find(work_.corridorVertices, v) != work_.corridorVertices.end()) continue;
    if (work_.corridorVertices.size() >= EdgeSwapWork::kMaxCorridorVertices) return LimitFailure();
    work_.corridorVertices.push_back(v);
  }
  work_.corridor.push_back(t);
  return true;
}

// The neighbour joins the ring with its edge towards the corridor opened; a
// triangle already there only has that edge opened too.
bool CorridorWalk::AddToRing(std::int32_t neighbour, std::int32_t corridorNumber) {
  if (neighbour == TriangleRecord::kOutside) return true;
  if (!IsTriangle(neighbour)) {
    Refuse(std::string(TerrainMessage(Terrain::kBrokenTin)));
    return false;
  }
  TriangleRecord opened = tin_.Triangle(neighbour);
  std::ranges::replace(opened.neighbour, corridorNumber, 0);
  const auto same = std::ranges::find(work_.ring, opened.number, &TriangleRecord::number);
  if (same != work_.ring.end()) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (opened.neighbour[k] == 0) same->neighbour[k] = 0;
    }
    return true;
  }
  if (work_.ring.size() >= EdgeSwapWork::kMaxRing) return LimitFailure();
  work_.ring.push_back(opened);
  return true;
}

CorridorOutcome CorridorWalk::Refuse(std::string text) {
  show_(text);
  work_.error = true;
  refusal_ = CorridorOutcome::Refused;
  return *refusal_;
}

CorridorOutcome CorridorWalk::RefuseSegment(std::string_view why) {
  return Refuse(std::to_string(Point(a_).number) + "-" + std::to_string(Point(b_).number) +
                std::string(why));
}

bool CorridorWalk::LimitFailure() {
  Refuse(std::string(TerrainMessage(Terrain::kLimitExceeded)));
  return false;
}

}  // namespace

CorridorOutcome CollectCorridor(EdgeSwapWork& work, const TinStore& tin, const Project& project,
                                std::int32_t a, std::int32_t b, const SwapMessageSink& show) {
  return CorridorWalk(work, tin, project, a, b, show).Run();
}

}  // namespace varn
