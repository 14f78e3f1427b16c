#pragma once
// Where a plan point lies in the TIN and how high the surface is there.
// Location walks from the triangle where the previous location ended across
// the edge that has the point on its outer side, so successive queries near
// each other cost a few steps; a query far from there starts at a triangle
// the TIN's grid of walk starts remembers near it, so a random query costs a
// few steps too. Triangles run clockwise, so a point is inside when it lies
// on the right of, or on, all three directed edges.

#include <cstdint>
#include <optional>

#include "base/ArithmeticError.h"
#include "terrain/TriangleRecord.h"

namespace varn {

class Project;
class TinStore;

// The elevation reported for a point outside the TIN.
inline constexpr double kOutsideZ = 99999;

struct WalkStepResult {
  int edge = 0;  // 0 inside or on the triangle, else 1..3: the edge with the point outside
  std::int32_t neighbour = TriangleRecord::kOutside;  // across that edge; -1 on the boundary
};

// Tests the point (x northing, y easting) against the three edges of
// triangle `number` (1..count). When it lies outside several, the last of
// them is the one returned. A cross product up to 0.0001 square metres on the
// outer side still counts as inside, so a point on a shared edge is inside
// both triangles.
WalkStepResult WalkStep(const TinStore& tin, const Project& project, int number, double x,
                        double y);

// The triangle that contains the point, cancelled ones included (their
// number is negative), or nothing when the walk leaves the TIN. The query is
// held as a 6-byte real for the edge tests, as the family's programs hold
// it, so every program of the family finds the same triangle. A found
// triangle becomes the TIN's WalkHint. Void records (numbers forcing edges
// left without a triangle) are never the answer, nor a start.
//
// The walk starts from the last triangle found when the point lies in the
// grid cell of that triangle's centroid or in a cell touching it, and from
// the triangle remembered for the point's cell otherwise (TinStore::
// WalkStarts; TINs of fewer than 1024 triangles always start from the last
// one). Where the start is not the last triangle, the answer is still the
// one a walk from the last triangle would give, except in two cases where
// the walk itself depends on its start: a point within the tolerance of an edge or a
// vertex that several triangles share is inside each of them, and the walk
// stops in the first it reaches; and in a TIN whose outline is not convex
// (or has holes) a walk that meets an outer edge with the point beyond it
// reports the point outside, so a point beyond a bay of the outline may be
// found from one start and reported outside from another.
//
// A walk takes at most as many steps as there are triangles; a TIN whose
// neighbours do not point back, or point nowhere, could otherwise send it
// round for ever. After that, and on a neighbour number that names no
// triangle, every triangle is tested in number order and the first that
// contains the point is the answer, wherever the walk broke off.
//
// Coordinates a 6-byte real cannot hold are an ArithmeticError.
std::optional<TriangleRecord> LocateTriangle(TinStore& tin, const Project& project, double x,
                                             double y);

// The surface elevation at the point within the given triangle. Within a
// millimetre of a vertex (in both coordinates) it is that vertex's elevation
// as stored; elsewhere, or when that vertex's elevation is 0, the plane
// through the three vertices, rounded to centimetres with ties to even. The
// result is held as a 6-byte real. A triangle without area has no plane: its
// zero denominator is replaced by 1e-25 and the huge value that gives is
// returned as it comes; one beyond the 6-byte range is an ArithmeticError.
double ElevationInTriangle(const Project& project, const TriangleRecord& triangle, double x,
                           double y);

// LocateTriangle, then ElevationInTriangle; kOutsideZ outside the TIN.
double InterpolateZ(TinStore& tin, const Project& project, double x, double y);

}  // namespace varn
