#include "terrain/Retriangulate.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "messages/Catalogues.h"
#include "model/Project.h"
#include "terrain/TinStore.h"

namespace varn {
namespace {

// The circle through the front edge's ends that the next candidate must lie
// strictly inside: its centre lies `offset` along the edge's left normal from
// the edge's midpoint. Before any candidate it is all but unbounded.
struct FrontCircle {
  double offset = 0;
  double radius = 1e15;
  double radius2 = 1e30;
};

// The front edge in its own frame: midpoint, half length, unit direction
// and the unit normal towards its left, where the candidates lie.
struct EdgeFrame {
  double mx, my, half, tx, ty, nx, ny;

  EdgeFrame(const PointRecord& p1, const PointRecord& p2) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    mx = (p1.x + p2.x) / 2;
    my = (p1.y + p2.y) / 2;
    half = length / 2;
    tx = dx / length;
    ty = dy / length;
    nx = ty;
    ny = -tx;
  }
};

int OpenEdge(const TriangleRecord& t) {
  for (int k = 0; k < 3; ++k) {
    if (t.neighbour[static_cast<std::size_t>(k)] == 0) return k;
  }
  return -1;
}

// The edge of `t` running from `from` to `to`, if it is still open.
int OpenEdgeFromTo(const TriangleRecord& t, std::int32_t from, std::int32_t to) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (t.vertex[k] == from && t.vertex[(k + 1) % 3] == to && t.neighbour[k] == 0) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

class Front {
 public:
  Front(EdgeSwapWork& work, const TinStore& tin, const Project& project, std::int32_t a,
        std::int32_t b)
      : work_(work), project_(project), a_(a), b_(b), nextNumber_(tin.TriangleCount() + 1) {}

  // False when the ring passed its limit.
  bool Run();

 private:
  bool Close(std::size_t e, std::size_t k);
  std::int32_t TakeNumber();
  std::int32_t OpenOrOuter(std::int32_t from, std::int32_t to) const;
  void LinkUp(TriangleRecord& made, std::size_t madeEdge, std::int32_t from, std::int32_t to);

  EdgeSwapWork& work_;
  const Project& project_;
  const std::int32_t a_;
  const std::int32_t b_;
  std::int32_t nextNumber_;
};

bool Front::Run() {
  auto& ring = work_.ring;
  for (;;) {
    while (work_.doneCount < ring.size() && OpenEdge(ring[work_.doneCount]) < 0) ++work_.doneCount;
    if (work_.doneCount == ring.size()) return true;
    const std::size_t e = work_.doneCount;
    if (!Close(e, static_cast<std::size_t>(OpenEdge(ring[e])))) return false;
  }
}

// Puts a new triangle on the open edge k of ring entry e, or marks the edge
// as an outer one when no candidate faces it.
bool Front::Close(std::size_t e, std::size_t k) {
  auto& ring = work_.ring;
  const std::int32_t p1 = ring[e].vertex[k];
  const std::int32_t p2 = ring[e].vertex[(k + 1) % 3];
  const std::optional<std::int32_t> v =
      ChooseThirdVertex(project_, work_.corridorVertices, p1, p2, a_, b_);
  if (!v) {
    ring[e].neighbour[k] = TriangleRecord::kOutside;
    return true;
  }
  if (ring.size() >= EdgeSwapWork::kMaxRing) return false;
  TriangleRecord made{
      .number = TakeNumber(),
      .vertex = {p2, p1, *v},
      .neighbour = {std::abs(ring[e].number), OpenOrOuter(p1, *v), OpenOrOuter(*v, p2)}};
  ring[e].neighbour[k] = std::abs(made.number);
  LinkUp(made, 1, *v, p1);
  LinkUp(made, 2, p2, *v);
  ring.push_back(made);
  return true;
}

// Corridor numbers are reused in order, as stored: a cancelled corridor
// triangle hands its negative number on, which stops the writing.
std::int32_t Front::TakeNumber() {
  if (work_.usedCount < work_.corridor.size()) return work_.corridor[work_.usedCount++].number;
  return nextNumber_++;
}

// A new edge along the outer boundary has no triangle to meet beyond it.
// Left open, the front would look for a corner outside the TIN and, where
// the boundary bends inward, build triangles over ground the TIN never
// covered, on and on until the ring is full.
std::int32_t Front::OpenOrOuter(std::int32_t from, std::int32_t to) const {
  for (const TriangleRecord& t : work_.corridor) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (t.vertex[k] == from && t.vertex[(k + 1) % 3] == to &&
          t.neighbour[k] == TriangleRecord::kOutside) {
        return TriangleRecord::kOutside;
      }
    }
  }
  return 0;
}

// The entry (searched backward down to the first not done) whose open edge
// from->to is the new triangle's open edge `madeEdge` the other way round.
void Front::LinkUp(TriangleRecord& made, std::size_t madeEdge, std::int32_t from, std::int32_t to) {
  if (made.neighbour[madeEdge] != 0) return;
  auto& ring = work_.ring;
  for (std::size_t j = ring.size(); j-- > work_.doneCount;) {
    const int edge = OpenEdgeFromTo(ring[j], from, to);
    if (edge < 0) continue;
    made.neighbour[madeEdge] = std::abs(ring[j].number);
    ring[j].neighbour[static_cast<std::size_t>(edge)] = std::abs(made.number);
    return;
  }
}

// Every ring entry's neighbours must have the same edge the other way round
// and point back at it.
bool PointsBack(const TinStore& tin, const TriangleRecord& t) {
  for (std::size_t k = 0; k < 3; ++k) {
    const std::int32_t n = t.neighbour[k];
    if (n <= 0) continue;
    if (n > tin.TriangleCount()) return false;
    const TriangleRecord& other = tin.Triangle(n);
    bool found = false;
    for (std::size_t m = 0; m < 3 && !found; ++m) {
      found = other.vertex[m] == t.vertex[(k + 1) % 3] &&
              other.vertex[(m + 1) % 3] == t.vertex[k] && other.neighbour[m] == std::abs(t.number);
    }
    if (!found) return false;
  }
  return true;
}

void Fail(EdgeSwapWork& work, const SwapMessageSink& show, Terrain message) {
  show(TerrainMessage(message));
  work.error = true;
}

}  // namespace

std::optional<std::int32_t> ChooseThirdVertex(const Project& project,
                                              std::span<const std::int32_t> candidates,
                                              std::int32_t p1, std::int32_t p2, std::int32_t a,
                                              std::int32_t b) {
  const auto point = [&](std::int32_t i) -> const PointRecord& {
    return project.PointTable.Slot(i);
  };
  const PointRecord& q1 = point(p1);
  const PointRecord& q2 = point(p2);
  const PointRecord& qa = point(a);
  const PointRecord& qb = point(b);
  const EdgeFrame f(q1, q2);
  FrontCircle circle;
  std::optional<std::int32_t> chosen;
  for (const std::int32_t v : candidates) {
    const PointRecord& q = point(v);
    if (q.number == q1.number || q.number == q2.number || !(SideOf(q1, q2, q) > 0)) continue;
    const double l = (q.x - f.mx) * f.nx + (q.y - f.my) * f.ny;
    const double o = (q.x - f.mx) * f.tx + (q.y - f.my) * f.ty;
    if (!(l <= circle.radius + circle.offset && std::abs(o) <= circle.radius)) continue;
    if (!(o * o + (l - circle.offset) * (l - circle.offset) < circle.radius2)) continue;
    if (SegmentsCross(q1, q, qa, qb) || SegmentsCross(q2, q, qa, qb)) continue;
    circle.offset = (o * o + l * l - f.half * f.half) / (2 * l);
    circle.radius2 = f.half * f.half + circle.offset * circle.offset;
    circle.radius = std::sqrt(circle.radius2);
    chosen = v;
  }
  return chosen;
}

void Retriangulate(EdgeSwapWork& work, TinStore& tin, const Project& project, std::int32_t a,
                   std::int32_t b, const SwapMessageSink& show) {
  if (work.ring.empty()) return Fail(work, show, Terrain::kLimitExceeded);
  if (!Front(work, tin, project, a, b).Run()) return Fail(work, show, Terrain::kLimitExceeded);
  for (const TriangleRecord& t : work.ring) {
    if (t.number <= 0) return Fail(work, show, Terrain::kCancelledInRing);
  }
  for (const TriangleRecord& t : work.ring) StoreTriangle(tin, t);
  for (const TriangleRecord& t : work.ring) {
    if (!PointsBack(tin, t)) return Fail(work, show, Terrain::kBrokenTin);
  }
}

}  // namespace varn
