#include "terrain/RemoveTinVertex.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "model/Project.h"
#include "terrain/ExactPredicates.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

using Edge = std::pair<std::int32_t, std::int32_t>;

// An outer edge of the star, from one link vertex to the next going round
// the deleted vertex, with the star triangle it belongs to and the triangle
// beyond it.
struct LinkEdge {
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int32_t star = 0;     // number of the star triangle (positive)
  std::int32_t outside = 0;  // the neighbour across the edge, or -1
};

// The star's outer edges in order round the vertex, and whether they close
// up. Nothing when they do not form one chain.
struct Link {
  std::vector<LinkEdge> edges;
  bool closed = false;
};

std::optional<Link> LinkOf(const TinStore& tin, const std::vector<int>& star, int slot) {
  std::map<std::int32_t, LinkEdge> byStart;
  std::map<std::int32_t, int> ends;
  for (const int number : star) {
    const TriangleRecord& t = tin.Triangle(number);
    const auto k = static_cast<std::size_t>(std::ranges::find(t.vertex, slot) - t.vertex.begin());
    const std::size_t next = (k + 1) % 3;
    const LinkEdge edge{t.vertex[next], t.vertex[(k + 2) % 3], number, t.neighbour[next]};
    if (!byStart.emplace(edge.from, edge).second) return std::nullopt;
    if (++ends[edge.to] > 1) return std::nullopt;
  }
  std::int32_t first = byStart.begin()->first;
  int openings = 0;
  for (const auto& [from, edge] : byStart) {
    if (!ends.contains(from)) {
      first = from;
      ++openings;
    }
  }
  if (openings > 1) return std::nullopt;
  Link link;
  link.closed = openings == 0;
  for (std::int32_t at = first; link.edges.size() < byStart.size();) {
    const auto found = byStart.find(at);
    if (found == byStart.end()) break;
    link.edges.push_back(found->second);
    at = found->second.to;
    if (at == first) break;
  }
  if (link.edges.size() != byStart.size()) return std::nullopt;
  if (link.closed && link.edges.back().to != first) return std::nullopt;
  return link;
}

// Clips ears off the link polygon: a corner where the polygon turns
// clockwise and whose triangle holds no other corner (nor, for an open
// star, the deleted vertex), preferring one whose circle holds no other
// corner. Triangles come out clockwise, as the TIN keeps them.
std::vector<std::array<std::int32_t, 3>> ClipEars(const Project& project, const Link& link,
                                                  int slot) {
  std::vector<std::int32_t> ring;
  for (const LinkEdge& e : link.edges) ring.push_back(e.from);
  if (!link.closed) ring.push_back(link.edges.back().to);
  const auto at = [&](std::int32_t s) -> const PointRecord& { return project.PointTable.Slot(s); };
  const PointRecord& deleted = at(slot);

  std::vector<std::array<std::int32_t, 3>> made;
  for (;;) {
    const std::size_t n = ring.size();
    if (n < 3) break;
    if (link.closed && n == 3) {
      if (TurnOf(at(ring[0]), at(ring[1]), at(ring[2])) == Turn::Clockwise) {
        made.push_back({ring[0], ring[1], ring[2]});
      }
      break;
    }
    const std::size_t tries = link.closed ? n : n - 2;
    std::optional<std::size_t> chosen;
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < tries && !chosen; ++i) {
      const std::int32_t a = ring[i];
      const std::int32_t b = ring[(i + 1) % n];
      const std::int32_t c = ring[(i + 2) % n];
      if (TurnOf(at(a), at(b), at(c)) != Turn::Clockwise) continue;
      const auto other = [&](std::int32_t s) { return s != a && s != b && s != c; };
      bool blocked = !link.closed && InsideOrOnTriangle(at(a), at(b), at(c), deleted);
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        blocked = other(ring[j]) && InsideOrOnTriangle(at(a), at(b), at(c), at(ring[j]));
      }
      if (blocked) continue;
      if (!fallback) fallback = i;
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        empty = !other(ring[j]) || !InsideCircle(at(a), at(b), at(c), at(ring[j]));
      }
      if (empty) chosen = i;
    }
    if (!chosen) chosen = fallback;
    if (!chosen) break;
    const std::size_t i = *chosen;
    made.push_back({ring[i], ring[(i + 1) % n], ring[(i + 2) % n]});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
  }
  return made;
}

// A vertex for the void records: one the star's edges end at, or failing
// that any other point of the TIN.
std::int32_t VoidCorner(const TinStore& tin, const std::optional<Link>& link, int slot) {
  if (link && !link->edges.empty()) return link->edges.front().from;
  for (const TriangleRecord& t : tin.Triangles()) {
    for (const std::int32_t v : t.vertex) {
      if (v != slot) return v;
    }
  }
  return slot == 1 ? 2 : 1;
}

void Write(TinStore& tin, const TriangleRecord& record) {
  tin.CurrentTriangle = record;
  tin.WriteTriangle(std::abs(record.number));
}

// Makes the outer triangle's field that faced the old star triangle face
// `now` instead.
void Repoint(TinStore& tin, std::int32_t outside, std::int32_t was, std::int32_t now) {
  if (outside < 1 || outside > tin.TriangleCount()) return;
  tin.ReadTriangle(outside);
  auto& fields = tin.CurrentTriangle.neighbour;
  const auto field = std::ranges::find(fields, was);
  if (field == fields.end() || *field == now) return;
  *field = now;
  tin.WriteTriangle(outside);
}

bool CancelledUnder(const TinStore& tin, const Project& project, const std::vector<int>& star,
                    const std::array<std::int32_t, 3>& corners) {
  const auto at = [&](std::int32_t s) -> const PointRecord& { return project.PointTable.Slot(s); };
  PointRecord centroid;
  centroid.x = (at(corners[0]).x + at(corners[1]).x + at(corners[2]).x) / 3;
  centroid.y = (at(corners[0]).y + at(corners[1]).y + at(corners[2]).y) / 3;
  for (const int number : star) {
    const TriangleRecord& t = tin.Triangle(number);
    if (InsideOrOnTriangle(at(t.vertex[0]), at(t.vertex[1]), at(t.vertex[2]), centroid)) {
      return t.Cancelled();
    }
  }
  return false;
}

}  // namespace

bool RemoveTinVertex(TinStore& tin, const Project& project, int slot) {
  std::vector<int> star;
  std::vector<int> voids;
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    const TriangleRecord& t = tin.Triangle(i);
    if (std::ranges::find(t.vertex, slot) == t.vertex.end()) continue;
    (IsVoidTriangle(t) ? voids : star).push_back(i);
  }
  if (star.empty() && voids.empty()) return false;
  // The last point of the TIN: nothing is left to stand on, not even a void
  // record, and the TIN becomes empty.
  if (tin.TinPointCount <= 1) {
    while (tin.TriangleCount() > 0) tin.RemoveLastTriangle();
    return true;
  }

  const std::optional<Link> link = star.empty() ? std::nullopt : LinkOf(tin, star, slot);
  const std::int32_t corner = VoidCorner(tin, link, slot);
  for (const int number : voids) Write(tin, VoidTriangle(number, corner));
  if (star.empty()) return true;

  const std::vector<std::array<std::int32_t, 3>> made =
      link ? ClipEars(project, *link, slot) : std::vector<std::array<std::int32_t, 3>>{};
  std::vector<TriangleRecord> records;
  std::map<Edge, std::int32_t> owner;
  for (std::size_t j = 0; j < made.size(); ++j) {
    const auto number = static_cast<std::int32_t>(star[j]);
    const bool cancelled = CancelledUnder(tin, project, star, made[j]);
    records.push_back({cancelled ? -number : number, made[j], {}});
    for (std::size_t k = 0; k < 3; ++k) owner[{made[j][k], made[j][(k + 1) % 3]}] = number;
  }
  // Across each edge: another new triangle, the triangle beyond the star,
  // or, where the star's edge is left uncovered, the outside.
  std::map<Edge, std::int32_t> beyond;
  if (link) {
    for (const LinkEdge& e : link->edges) beyond[{e.from, e.to}] = e.outside;
  }
  for (TriangleRecord& r : records) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Edge edge{r.vertex[k], r.vertex[(k + 1) % 3]};
      const auto twin = owner.find({edge.second, edge.first});
      const auto outer = beyond.find(edge);
      r.neighbour[k] = twin != owner.end()     ? twin->second
                       : outer != beyond.end() ? outer->second
                                               : TriangleRecord::kOutside;
    }
  }

  // The triangles beyond the star face their new neighbours.
  if (link) {
    for (const LinkEdge& e : link->edges) {
      const auto now = owner.find({e.from, e.to});
      Repoint(tin, e.outside, e.star, now == owner.end() ? TriangleRecord::kOutside : now->second);
    }
  } else {
    for (const int number : star) {
      for (const std::int32_t outside : tin.Triangle(number).neighbour) {
        if (std::ranges::find(star, outside) == star.end()) {
          Repoint(tin, outside, number, TriangleRecord::kOutside);
        }
      }
    }
  }
  for (const TriangleRecord& r : records) Write(tin, r);
  for (std::size_t j = records.size(); j < star.size(); ++j) {
    Write(tin, VoidTriangle(star[j], corner));
  }
  return true;
}

}  // namespace varn
