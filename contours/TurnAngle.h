#pragma once

#include "contours/ContourSink.h"

namespace varn {

// The angle at b from the direction towards c round to the direction towards
// a, in degrees, 0 up to 360: a straight continuation gives 180.
double TurnAngle(PlanPoint a, PlanPoint b, PlanPoint c);

// How many sub-steps the dynamic spline spends on a span whose polyline turns
// by this angle: one where it runs nearly straight, up to six at sharp turns.
int SubStepsForTurn(double angle);

}  // namespace varn
