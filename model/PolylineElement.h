#pragma once
// A polyline element as the element table holds it: a header giving the
// vertex count, the degree and the curve type, then the vertex records with
// two vertices each.

#include <optional>
#include <vector>

#include "model/Project.h"
#include "model/WorldPoint.h"

namespace varn {

struct PolylineElement {
  static constexpr int kStraight = 1;
  static constexpr int kSpline = 2;
  static constexpr int kPolynomial = 3;

  std::vector<WorldPoint> points;
  // kStraight, kSpline or kPolynomial; any other value is drawn straight.
  int curveType = kStraight;
  // For curves, the number of points computed per span.
  int degree = 0;
  // Header and vertex records together, so a reader can step over them.
  int recordCount = 1;
};

// The polyline whose header is element `header` (1-based); none when the
// header's count does not fit the records that follow it.
std::optional<PolylineElement> ReadPolyline(const Project& project, int header);

}  // namespace varn
