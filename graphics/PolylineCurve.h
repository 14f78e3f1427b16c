#pragma once
// The curve of a spline or polynomial polyline element: the same smoothing
// the contours use, with the element's degree as the number of points
// computed per span.

#include <vector>

#include "model/PolylineElement.h"
#include "model/WorldPoint.h"

namespace varn {

// Whether the polyline is drawn as a curve rather than as straight pieces
// between its points: a spline or polynomial of degree 2 or more.
bool IsCurved(const PolylineElement& polyline);

// Spans of more points than this have no weights; such polylines are drawn
// with this many.
inline constexpr int kMostCurveSteps = 6;

// The points of the curve in drawing order: the pen moves to the first and
// draws a line to each next one. Open splines start at the first point and
// end at the last; so do open polynomials, which also pass through every
// point. A closed polyline (its ends within kClosedCurveTolerance in X and in Y) is drawn
// round as a periodic curve through which the first computed point closes.
// Empty for an open spline of 4 points or fewer; an open polynomial of fewer
// than 4 points has no cubic span and gives its points as they are.
std::vector<WorldPoint> PolylineCurve(const PolylineElement& polyline);

}  // namespace varn
