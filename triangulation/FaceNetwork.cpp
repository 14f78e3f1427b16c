/*
 * Turns caller-supplied faces into triangle file records in two passes. The first pass checks each
 * face, orients it clockwise and files each directed edge in a hash map. The second pass numbers
 * the triangles and finds each neighbour by looking up the reversed edge. Two passes are needed
 * because a neighbour may come later in the list.
 */
#include "triangulation/FaceNetwork.h"

#include <string>
#include <unordered_map>

#include "terrain/TriangleRecord.h"
#include "triangulation/TriangleFileBytes.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

std::uint64_t EdgeKey(std::int32_t from, std::int32_t to) {
  // `from` goes in the high 32 bits and `to` in the low ones, so each ordered pair gets its own
  // key.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
         static_cast<std::uint32_t>(to);
}

[[noreturn]] void Refuse(std::size_t face, const std::string& why) {
  throw TriangulationError("Yüzeyin " + std::to_string(face + 1) + ". üçgeni " + why);
}

// Twice the signed area in plan with the easting to the right and the
// northing up: negative for a clockwise face.
double TurnOf(const PointRecord& a, const PointRecord& b, const PointRecord& c) {
  // The easting is the horizontal axis and the northing the vertical one, matching the plan view.
  return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

}  // namespace

Bytes NetworkFromFaces(std::span<const PointRecord> points, std::span<const NetworkFace> faces) {
  const auto count = static_cast<std::int32_t>(points.size());
  std::vector<std::array<std::int32_t, 3>> corners;
  corners.reserve(faces.size());
  // Each directed edge of a clockwise face, as face * 3 + edge.
  std::unordered_map<std::uint64_t, std::size_t> edges;
  edges.reserve(faces.size() * 3);
  for (std::size_t f = 0; f < faces.size(); ++f) {
    std::array<std::int32_t, 3> c = faces[f].corner;
    for (const std::int32_t k : c) {
      if (k < 0 || k >= count) Refuse(f, "olmayan bir noktayı gösteriyor.");
    }
    const auto at = [&](std::size_t k) -> const PointRecord& {
      return points[static_cast<std::size_t>(c[k])];
    };
    const double turn = TurnOf(at(0), at(1), at(2));
    if (!(turn != 0)) Refuse(f, "alansız (köşeleri bir doğru üzerinde).");
    // A positive turn is counter-clockwise; swapping two corners reverses it.
    if (turn > 0) std::swap(c[1], c[2]);
    for (std::size_t k = 0; k < 3; ++k) {
      // After orientation, two faces sharing an edge run it in opposite directions. A repeated
      // direction therefore means overlapping faces, or a third face on the edge.
      if (!edges.emplace(EdgeKey(c[k], c[(k + 1) % 3]), f * 3 + k).second) {
        Refuse(f, "başka bir üçgenle üst üste biniyor.");
      }
    }
    corners.push_back(c);
  }
  Bytes file(faces.size() * TriangleRecord::kSize);
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const std::array<std::int32_t, 3>& c = corners[f];
    TriangleRecord record;
    const auto number = static_cast<std::int32_t>(f + 1);
    // A cancelled triangle keeps its place but carries a negative number.
    record.number = faces[f].cancelled ? -number : number;
    for (std::size_t k = 0; k < 3; ++k) {
      record.vertex[k] = points[static_cast<std::size_t>(c[k])].number;
      // The face holding the reversed edge lies across edge k; the stored value f * 3 + k gives
      // triangle f + 1, e.g. 7 gives triangle 3.
      const auto across = edges.find(EdgeKey(c[(k + 1) % 3], c[k]));
      record.neighbour[k] = across == edges.end()
                                ? TriangleRecord::kOutside
                                : static_cast<std::int32_t>(across->second / 3 + 1);
    }
    PlaceTriangleRecord(record, file.data() + f * TriangleRecord::kSize);
  }
  return file;
}

}  // namespace varn
