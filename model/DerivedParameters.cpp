/*
 * Works out the central meridian in radians and, when all of its inputs are set, the layout of the
 * traverse labels.
 */
#include "model/DerivedParameters.h"

#include <numbers>

namespace varn {

DerivedParameters Derive(const ProjectParameters& parameters) {
  using P = ProjectParameters;
  const auto& raw = parameters.raw;
  DerivedParameters derived;
  derived.centralMeridianRadians = raw.Get(P::kCentralMeridian) * std::numbers::pi / 180;

  const double radius = raw.Get(P::kTraverseLabelRadius);
  const double numberSize = raw.Get(P::kTraverseLabelNumberSize);
  const double elevationSize = raw.Get(P::kTraverseLabelElevationSize);
  if (radius == 0 || numberSize == 0 || elevationSize == 0 ||
      raw.Get(P::kTraverseLabelLayer) == 0) {
    // Any missing value leaves the label fields at 0 and prepared false.
    return derived;
  }
  const double above = parameters.Flag(P::kTraverseLabelElevationAbove) ? elevationSize : 0;
  // A radius of 2 with an elevation size of 1.5 written above gives 1.5 + 4 + 1 = 6.5.
  derived.traverseLabelOffset = above + 2 * radius + 1;
  derived.traverseLabelHalfNumberSize = numberSize / 2;
  derived.traverseLabelsPrepared = true;
  return derived;
}

}  // namespace varn
