#pragma once
// Adding a vertex to the TIN: the triangle that holds the point is split into
// three around it. Points added by the point commands and the boundary
// vertices forced into the TIN both come in this way.

#include <optional>

namespace varn {

class Project;
class TinStore;

// The triangle (number, positive) a new vertex at the plan point (x northing,
// y easting) would split, or nothing when no triangle may take it: outside
// the TIN, or in a cancelled triangle. The triangle the walk finds is the
// answer, also for a point exactly on one of its edges; a point a hair beyond
// one of its edges (within the walk's tolerance, decided exactly) goes to the
// neighbour across that edge instead, so that the split never makes a
// triangle that runs counter-clockwise. When there is no such neighbour, or it is cancelled,
// there is no answer either.
std::optional<int> InsertionTriangle(TinStore& tin, const Project& project, double x, double y);

// Splits the triangle that InsertionTriangle finds for point-table entry
// `pointIndex` (1..TinPointCount) into three around it. The split triangle t,
// with vertices a, b, c, keeps its number as (a, b, p); (b, c, p) and
// (c, a, p) are appended as the last two triangles, in this order. Both
// neighbours that gain a new triangle across their edge are rewritten, every
// change goes to the triangle file at once, and the elevation bounds of the
// three triangles are recomputed. A point exactly on an edge a-b of t would
// leave a triangle without area: instead t becomes (a, p, c) with (p, b, c)
// appended, and the neighbour u = (b, a, d) across that edge, if there is
// one, becomes (b, p, d) with (p, a, d) appended after it; each half keeps
// the state of the triangle it came from. Sides are decided exactly. A point
// that lies on a corner of that triangle (it is one already, or shares its
// place) is not inserted, since the split would leave triangles without
// area. Returns t, or 0 when the point was not inserted (nothing changed).
int InsertPointIntoTin(TinStore& tin, int pointIndex, const Project& project);

}  // namespace varn
