/*
 * Answers the turn and in-circle questions with CGAL's exact-predicates kernel, after reordering
 * each point's coordinates into its plan axes; InsideOrOnTriangle is built from TurnOf.
 */
#include "terrain/ExactPredicates.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

namespace varn {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// The plan with the easting as the first axis, as the triangulation has it.
Kernel::Point_2 Plan(const PointRecord& p) {
  // The y coordinate becomes CGAL's first axis, so y is taken as the easting.
  return {p.y, p.x};
}

}  // namespace

Turn TurnOf(const PointRecord& a, const PointRecord& b, const PointRecord& c) {
  switch (CGAL::orientation(Plan(a), Plan(b), Plan(c))) {
    case CGAL::RIGHT_TURN:
      return Turn::Clockwise;
    case CGAL::LEFT_TURN:
      return Turn::CounterClockwise;
    // Only COLLINEAR is left here, so three points on one line give Straight.
    default:
      return Turn::Straight;
  }
}

bool InsideCircle(const PointRecord& a, const PointRecord& b, const PointRecord& c,
                  const PointRecord& d) {
  return CGAL::side_of_bounded_circle(Plan(a), Plan(b), Plan(c), Plan(d)) == CGAL::ON_BOUNDED_SIDE;
}

bool InsideOrOnTriangle(const PointRecord& a, const PointRecord& b, const PointRecord& c,
                        const PointRecord& q) {
  // In a clockwise triangle the inside lies right of every edge, so only a counter-clockwise turn
  // on some edge puts q outside; Straight means on that edge's line.
  return TurnOf(a, b, q) != Turn::CounterClockwise && TurnOf(b, c, q) != Turn::CounterClockwise &&
         TurnOf(c, a, q) != Turn::CounterClockwise;
}

}  // namespace varn
