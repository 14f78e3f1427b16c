#pragma once

#include <vector>

#include "model/WorldPoint.h"

namespace varn {

// The outline of the surveyed area, read from a boundary file. It is drawn
// over the TIN, selects the triangles to cancel when no fence is drawn, and
// its edges can be forced into the TIN. It is not part of the project: every
// TIN load forgets it.
struct BoundaryPolygon {
  // In file order. The polygon is open: no user of it joins the last vertex
  // back to the first.
  std::vector<WorldPoint> Vertices;
  // The display switch of the terrain settings; loading a boundary turns it
  // on, and forgetting the vertices leaves it as it is.
  bool Sinir = true;

  int VertexCount() const { return static_cast<int>(Vertices.size()); }
  // Forgets the vertices and releases their memory.
  void Clear() { Vertices = {}; }
};

}  // namespace varn
