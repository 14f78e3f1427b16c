/*
 * Rewrites each triangle around a TIN point by loading it into CurrentTriangle and writing it back
 * at its own index.
 */
#include "commands/TinPointNumber.h"

#include "commands/Session.h"
#include "terrain/PointFan.h"

namespace varn {

void RewriteTrianglesOfPoint(Session& session, int slot) {
  TinStore& tin = session.tin;
  if (tin.TriangleCount() == 0 || slot < 1 || slot > tin.TinPointCount) return;
  for (const int t : TrianglesUsingPoint(tin, slot)) {
    tin.CurrentTriangle = tin.Triangle(t);
    tin.WriteTriangle(t);
  }
}

}  // namespace varn
