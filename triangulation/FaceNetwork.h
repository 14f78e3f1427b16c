#pragma once
// A terrain model given as faces over points rather than made here: a surface
// read from another program, or the triangulation of an elevation grid.

#include <array>
#include <cstdint>
#include <span>

#include "base/Binary.h"
#include "model/PointRecord.h"

namespace varn {

struct NetworkFace {
  // Positions (0-based) in the points, in either turning direction.
  std::array<std::int32_t, 3> corner{};
  bool cancelled = false;
};

// The triangle file of the faces: triangle k + 1 is face k, turned clockwise
// in plan, its vertices the points' numbers, its neighbours found across the
// edges it shares. Throws TriangulationError, naming the face, for a corner
// that is not one of the points, a face without area, and an edge that more
// than two faces share or that two faces run along on the same side (faces
// lying over each other): such faces make no terrain model.
Bytes NetworkFromFaces(std::span<const PointRecord> points, std::span<const NetworkFace> faces);

}  // namespace varn
