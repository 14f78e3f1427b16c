#pragma once
// Taking a vertex out of the TIN before its point is deleted, so that the
// network never refers to a point the project no longer has.

namespace varn {

class Project;
class TinStore;

// Takes point-table slot `slot` out of the TIN. The triangles around it (its
// star) give way to a Delaunay triangulation of the polygon their outer
// edges make; for a vertex on the outer boundary the polygon is open, and
// only triangles that lie within the old star are made, so the boundary
// there may become concave. A new triangle is cancelled when the old one
// under its centroid was. The new triangles take the star's numbers, lowest
// first; numbers left over become void records, which, like any void record
// that stood on the point, are moved onto another vertex. Every change is
// written to the triangle file at once and the bounds of the triangles
// written are recomputed. Should the star not close up as a TIN's star does,
// its triangles become void and their outer neighbours face the outside.
// The last point of a TIN takes every record with it.
// Returns false when no record of the TIN uses the slot (nothing changed).
bool RemoveTinVertex(TinStore& tin, const Project& project, int slot);

}  // namespace varn
