#pragma once
// Values worked out from the parameter block each time a project is opened,
// so that drawing does not recompute them for every label.

#include "model/ProjectParameters.h"

namespace varn {

struct DerivedParameters {
  double centralMeridianRadians = 0;
  // Traverse labels can be laid out only when the circle, both text sizes
  // and the label layer are all set; the two values below are 0 otherwise.
  bool traverseLabelsPrepared = false;
  // The circle's diameter plus one, plus the elevation text size when the
  // elevation is written above the number.
  double traverseLabelOffset = 0;
  double traverseLabelHalfNumberSize = 0;
};

DerivedParameters Derive(const ProjectParameters& parameters);

}  // namespace varn
