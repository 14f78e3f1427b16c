#pragma once
// The weights with which the smoothing methods turn a window of four traced
// points into the points of one span of the curve, computed once per run.

#include <array>

namespace varn {

// Weight [j][c - 1] of window point j (0..3) at sub-step c (1..steps).
struct BasisTable {
  int steps = 0;
  std::array<std::array<double, 6>, 4> weight{};
};

inline constexpr int kSubSteps = 4;

struct BasisTables {
  // Open contours: the first two spans, the spans between, the last two.
  BasisTable start;
  BasisTable second;
  BasisTable interior;
  BasisTable secondLast;
  BasisTable end;
  // The dynamic spline's interior spans by their number of sub-steps (1..6);
  // entry 0 is unused.
  std::array<BasisTable, 7> uniform;
};

// Method 1 gets the cubic Lagrange weights (it has no second and second-last
// spans); every other method the cubic B-spline, clamped at the ends of open
// contours. `steps` (1..6) is the number of sub-steps of the span tables;
// curved polyline elements use other counts than contours do.
BasisTables MakeBasisTables(int method, int steps = kSubSteps);

}  // namespace varn
