/*
 * Turns a stored clothoid element into geometry, and approximates its curve by 64 equal chords,
 * each laid along the direction at its midpoint.
 */
#include "model/ClothoidPath.h"

#include <cmath>

namespace varn {
namespace {

// Radii from this size on stand for a straight piece.
constexpr double kInfiniteRadius = 1e19;
constexpr int kChords = 64;

double Curvature(double radius) {
  // Gives zero curvature for a radius at or above the infinity threshold, for NaN and for zero; a
  // negative radius curves right.
  if (!(std::abs(radius) < kInfiniteRadius) || radius == 0) return 0;
  return 1 / radius;
}

}  // namespace

ClothoidGeometry ClothoidOf(const ElementRecord& e) {
  using E = ElementRecord;
  return {{e.y, e.x},
          e.shape.Get(E::kClothoidR1),
          e.shape.Get(E::kClothoidR2),
          e.shape.Get(E::kClothoidA),
          e.shape.Get(E::kClothoidAngle)};
}

std::vector<WorldPoint> ClothoidPath(const ClothoidGeometry& g) {
  std::vector<WorldPoint> path{g.start};
  const double k1 = Curvature(g.r1);
  const double k2 = Curvature(g.r2);
  // With r1 infinite, r2 200 and A 100, this is 10000 × 0.005 = 50.
  const double length = g.a * g.a * std::abs(k2 - k1);
  if (!(length > 0) || !std::isfinite(length) || !std::isfinite(g.angle)) return path;
  const double step = length / kChords;
  WorldPoint p = g.start;
  for (int i = 0; i < kChords; ++i) {
    // Direction at the middle of the chord.
    const double s = (i + 0.5) * step;
    // The start angle plus the integral, from 0 to s, of the curvature as it changes linearly.
    const double direction = g.angle + k1 * s + (k2 - k1) * s * s / (2 * length);
    // The direction is measured from the easting axis, so the cosine advances y (easting) and the
    // sine advances x (northing).
    p = {p.y + step * std::cos(direction), p.x + step * std::sin(direction)};
    path.push_back(p);
  }
  return path;
}

}  // namespace varn
