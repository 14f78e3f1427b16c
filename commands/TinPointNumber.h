#pragma once
// The triangle file names a triangle's corners by point number. When a point
// the TIN stands on takes another number, the records of the triangles
// around it are written again, so the file names the point by its new
// number and the TIN opens with the project afterwards.

namespace varn {

struct Session;

// Writes every triangle that has point-table entry `slot` as a corner again;
// nothing when no TIN is loaded or the entry lies outside its points.
void RewriteTrianglesOfPoint(Session& session, int slot);

}  // namespace varn
