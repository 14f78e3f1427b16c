#pragma once
// Forcing a segment A-B into the TIN as an edge: the triangles it crosses
// (the corridor) are taken out, and the hole on both sides of A-B is
// triangulated again with their numbers. This header holds what the steps of
// one forced chain share: the working lists, their limits and the side tests.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "terrain/TriangleRecord.h"

namespace varn {

struct PointRecord;
class Project;
class TinStore;

// Where the steps of a forced chain tell the user what went wrong.
using SwapMessageSink = std::function<void(std::string_view)>;

// The state of one forced chain, started afresh for every chain.
struct EdgeSwapWork {
  // The lists are bounded so that a segment across half the TIN is refused
  // rather than re-triangulated by a front whose searches grow with the
  // square of its length.
  static constexpr std::size_t kMaxCorridor = 400;
  static constexpr std::size_t kMaxCorridorVertices = 600;
  static constexpr std::size_t kMaxRing = 200;

  // Where locating the next A starts; separate from the TIN's WalkHint.
  std::int32_t SwapHint = 1;
  // Triangles crossed by the current segment, in crossing order, after the
  // numbers earlier segments of the chain took out and did not need.
  std::vector<TriangleRecord> corridor;
  // How many corridor numbers the re-triangulation has taken, from the front.
  std::size_t usedCount = 0;
  // The distinct corridor vertices (point-table indices), in the order met.
  std::vector<std::int32_t> corridorVertices;
  // The triangles around the corridor, their edges towards it opened (0),
  // followed by the new triangles as the front makes them.
  std::vector<TriangleRecord> ring;
  // Leading ring entries without an open edge.
  std::size_t doneCount = 0;
  // A limit or a check failed; the rest of the chain is not forced.
  bool error = false;
};

// Twice the signed area of a, b, p in plan: positive when p lies left of the
// directed line a->b (easting across, northing up).
double SideOf(const PointRecord& a, const PointRecord& b, const PointRecord& p);

// Both values beyond the tolerance, with opposite signs.
bool StrictlyApart(double first, double second, double tolerance);

// Whether p-q and a-b cross: each segment's ends lie strictly on opposite
// sides of the other's line, by more than 0.01. Segments that share an end
// or only touch never cross.
bool SegmentsCross(const PointRecord& p, const PointRecord& q, const PointRecord& a,
                   const PointRecord& b);

// Writes the record at once under the absolute value of its number,
// appending it when the number is the one after the last triangle.
void StoreTriangle(TinStore& tin, const TriangleRecord& record);

}  // namespace varn
