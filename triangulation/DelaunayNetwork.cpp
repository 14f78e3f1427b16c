// Points at one spot are rare, and looking for them among a million points
// would cost a pass over a large table; the network itself shows where they
// can be. Two points less than a spot apart in X and in Y are less than a
// spot's diagonal apart, and the network then has an edge at least that
// short on a path between them: the shortest tree through all points is
// made of Delaunay edges, and its path between two points has no edge
// longer than their distance. So only the ends of such short edges, and the
// points that fell onto an existing vertex, need the spot rule; the few it
// drops are taken out of the network again.

#include "triangulation/DelaunayNetwork.h"

#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "triangulation/CgalDelaunay.h"
#include "triangulation/ClosePoints.h"
#include "triangulation/TriangleFileBytes.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

using Vertex = cgal::Delaunay::Vertex_handle;
using Face = cgal::Delaunay::Face_handle;

// An edge shorter than this may join two points at one spot: a spot's
// diagonal, with room for rounding.
constexpr double kShortEdge = 0.0015;

// A point that may lie at another's spot, with the vertex it became.
struct Suspect {
  std::size_t position = 0;
  Vertex vertex;
};

[[noreturn]] void RefuseTooFew(std::size_t count) {
  throw TriangulationError("Üçgen oluşturmak için en az 3 ayrı nokta gerekir; " +
                           std::to_string(count) + " nokta var.");
}

[[noreturn]] void RefuseCollinear() {
  throw TriangulationError("Noktaların hepsi bir doğru üzerinde; üçgen oluşturulamaz.");
}

// The points span no area; the message says whether too few stay.
[[noreturn]] void RefuseFlat(std::span<const PointRecord> points) {
  const std::size_t kept = points.size() - ClosePointsToDrop(points).size();
  if (kept < 3) RefuseTooFew(kept);
  RefuseCollinear();
}

std::size_t PositionOf(const Vertex& v) {
  return static_cast<std::size_t>(v->info().position - 1);
}

// Makes the vertex stand for the point at `position`.
void Stand(const Vertex& v, std::span<const PointRecord> points, std::size_t position) {
  v->info() = {static_cast<std::int32_t>(position + 1), points[position].number};
}

// Inserts the points along a space-filling curve, each located from the one
// before, as CGAL's own range insert does. A point at the place of an
// earlier one becomes that vertex, which keeps the position of the point
// that made it; both are suspects.
void InsertAll(cgal::Delaunay& delaunay, std::span<const PointRecord> points,
               std::vector<Suspect>& suspects) {
  std::vector<cgal::Point> places;
  places.reserve(points.size());
  for (const PointRecord& p : points) places.emplace_back(p.y, p.x);
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  using Places = CGAL::Pointer_property_map<cgal::Point>::type;
  using Traits = CGAL::Spatial_sort_traits_adapter_2<cgal::Kernel, Places>;
  CGAL::spatial_sort(order.begin(), order.end(), Traits(CGAL::make_property_map(places)));

  Face hint;
  for (const std::size_t i : order) {
    const Vertex v = delaunay.insert(places[i], hint);
    if (v->info().position == 0) {
      Stand(v, points, i);
    } else {
      suspects.push_back({i, v});
      suspects.push_back({PositionOf(v), v});
    }
    hint = v->face();
  }
}

double SquaredLength(const Vertex& a, const Vertex& b) {
  const double dx = a->point().x() - b->point().x();
  const double dy = a->point().y() - b->point().y();
  return dx * dx + dy * dy;
}

// The finite faces as triangle file records, numbered in CGAL's order of its
// faces, which follows the order of insertion, so nearby triangles mostly
// get nearby numbers. The ends of short edges are added to `suspects` when
// given.
void NumberTriangles(const cgal::Delaunay& delaunay, std::optional<double> maxEdge,
                     DelaunayNetwork& network, std::vector<Suspect>* suspects) {
  std::int32_t count = 0;
  for (const Face face : delaunay.finite_face_handles()) face->info().value = ++count;
  const auto across = [&](Face face, int i) {
    const Face neighbour = face->neighbor(i);
    return delaunay.is_infinite(neighbour) ? TriangleRecord::kOutside : neighbour->info().value;
  };
  network.triangles = count;
  network.cancelled = 0;
  network.triangleFile.assign(static_cast<std::size_t>(count) * TriangleRecord::kSize, 0);
  std::uint8_t* at = network.triangleFile.data();
  for (const Face face : delaunay.finite_face_handles()) {
    // CGAL's faces run counter-clockwise; taking vertices 0, 2, 1 turns them
    // clockwise. CGAL's neighbour i lies opposite vertex i, so the edges
    // 0-2, 2-1 and 1-0 face neighbours 1, 0 and 2.
    const std::array<Vertex, 3> corner{face->vertex(0), face->vertex(2), face->vertex(1)};
    std::array<double, 3> squared{};
    for (std::size_t k = 0; k < 3; ++k) squared[k] = SquaredLength(corner[k], corner[(k + 1) % 3]);
    const bool cancel =
        maxEdge && std::ranges::any_of(squared, [&](double s) { return std::sqrt(s) > *maxEdge; });
    network.cancelled += cancel ? 1 : 0;
    PlaceTriangleRecord(TriangleRecord{cancel ? -face->info().value : face->info().value,
                                       {corner[0]->info().number, corner[1]->info().number,
                                        corner[2]->info().number},
                                       {across(face, 1), across(face, 0), across(face, 2)}},
                        at);
    at += TriangleRecord::kSize;
    if (!suspects) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      if (squared[k] >= kShortEdge * kShortEdge) continue;
      const Vertex& a = corner[k];
      const Vertex& b = corner[(k + 1) % 3];
      suspects->push_back({PositionOf(a), a});
      suspects->push_back({PositionOf(b), b});
    }
  }
}

// Applies the spot rule to the suspects, takes the vertices of the points it
// drops out of the network, and lets every other vertex of a suspect stand
// for the point kept there. Returns the dropped positions, ascending.
std::vector<std::size_t> DropAtSpots(cgal::Delaunay& delaunay, std::span<const PointRecord> points,
                                     std::vector<Suspect> suspects) {
  // The classic algorithms: the fuzz build's clang cannot compile the ranges
  // form of unique with this standard library.
  const auto byPosition = [](const Suspect& a, const Suspect& b) { return a.position < b.position; };
  std::sort(suspects.begin(), suspects.end(), byPosition);
  suspects.erase(std::unique(suspects.begin(), suspects.end(),
                             [](const Suspect& a, const Suspect& b) {
                               return a.position == b.position;
                             }),
                 suspects.end());
  std::vector<PointRecord> inFileOrder;
  inFileOrder.reserve(suspects.size());
  for (const Suspect& s : suspects) inFileOrder.push_back(points[s.position]);
  std::vector<bool> drop(suspects.size(), false);
  for (const std::size_t k : ClosePointsToDrop(inFileOrder)) drop[k] = true;

  for (const Suspect& s : suspects) s.vertex->info() = {};
  for (std::size_t k = 0; k < suspects.size(); ++k) {
    if (!drop[k]) Stand(suspects[k].vertex, points, suspects[k].position);
  }
  // Points at one place share their vertex; it goes once, when none of them
  // is kept.
  std::vector<std::size_t> dropped;
  std::vector<Vertex> unused;
  for (std::size_t k = 0; k < suspects.size(); ++k) {
    if (!drop[k]) continue;
    dropped.push_back(suspects[k].position);
    const Vertex& v = suspects[k].vertex;
    if (v->info().position != 0) continue;
    v->info().position = -1;
    unused.push_back(v);
  }
  for (const Vertex& v : unused) delaunay.remove(v);
  return dropped;
}

}  // namespace

DelaunayNetwork BuildDelaunayNetwork(std::span<const PointRecord> points,
                                     std::optional<double> maxEdge) {
  cgal::Delaunay delaunay;
  std::vector<Suspect> suspects;
  InsertAll(delaunay, points, suspects);
  if (delaunay.dimension() < 2) RefuseFlat(points);

  DelaunayNetwork network;
  NumberTriangles(delaunay, maxEdge, network, &suspects);
  if (suspects.empty()) return network;

  network.dropped = DropAtSpots(delaunay, points, std::move(suspects));
  if (network.dropped.empty()) return network;
  if (delaunay.number_of_vertices() < 3) RefuseTooFew(delaunay.number_of_vertices());
  if (delaunay.dimension() < 2) RefuseCollinear();
  NumberTriangles(delaunay, maxEdge, network, nullptr);
  return network;
}

}  // namespace varn
