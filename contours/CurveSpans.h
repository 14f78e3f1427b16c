#pragma once
// The order in which a smoothed polyline is cut into spans, shared by the
// contours and the curved polyline elements: which four points weigh on
// each span and which basis table it takes. A window of four points moves
// along the polyline, one point in and one out per span, so a short
// polyline's last spans see some points twice, as the curve has always been
// drawn.

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

#include "contours/BasisTables.h"

namespace varn {

// A polyline whose ends lie within this in X and in Y is closed.
inline constexpr double kClosedCurveTolerance = 0.0001;

inline bool EndsMeet(double x1, double y1, double x2, double y2) {
  return std::abs(x1 - x2) < kClosedCurveTolerance && std::abs(y1 - y2) < kClosedCurveTolerance;
}

enum class CurveForm {
  Closed,          // around the polygon without its repeated last point
  OpenSpline,      // the clamped B-spline from the first point to the last; 5 points or more
  OpenPolynomial,  // cubic Lagrange spans through every point; 4 points or more
};

enum class SpanRole { Start, Second, Interior, SecondLast, End };

struct CurveSpan {
  std::array<std::size_t, 4> points;  // indices into the polyline
  SpanRole role = SpanRole::Interior;
  // Before the curve's last spans, where contour labels stand when the
  // method does not allow them anywhere.
  bool inner = true;
  std::size_t number = 0;  // from 0
};

// The table of `role` among `tables`.
const BasisTable& TableOf(const BasisTables& tables, SpanRole role);

// Calls `visit` for the spans of a polyline of `count` points, in order.
// Closed: the last point repeats the first, every span is Interior.
void WalkSpans(CurveForm form, std::size_t count,
               const std::function<void(const CurveSpan&)>& visit);

}  // namespace varn
