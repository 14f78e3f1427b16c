#pragma once
// Which way three plan points turn and whether a point lies inside a circle,
// decided exactly whatever the rounding of the coordinates, so that a
// triangle made from them never comes out with the wrong orientation or
// without area. The triangulation of surveyed points decides the same
// questions with the same predicates.

#include "model/PointRecord.h"

namespace varn {

// In plan: easting to the right, northing up. TIN triangles run clockwise.
enum class Turn { Clockwise, Straight, CounterClockwise };

Turn TurnOf(const PointRecord& a, const PointRecord& b, const PointRecord& c);

// Whether d lies strictly inside the circle through a, b and c (which must
// not lie on one line), whatever their order.
bool InsideCircle(const PointRecord& a, const PointRecord& b, const PointRecord& c,
                  const PointRecord& d);

// Whether q lies inside the clockwise triangle a, b, c or on its boundary.
bool InsideOrOnTriangle(const PointRecord& a, const PointRecord& b, const PointRecord& c,
                        const PointRecord& q);

}  // namespace varn
