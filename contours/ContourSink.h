#pragma once
// Where traced contours go: the contour file through smoothing in a run,
// a plain collection in tests.

#include <span>

namespace varn {

struct PlanPoint {
  double x = 0;
  double y = 0;
  bool operator==(const PlanPoint&) const = default;
};

class ContourSink {
 public:
  virtual ~ContourSink() = default;
  // One contour of `level`, at least four points; a closed one ends with a
  // copy of its first point. The points are valid only during the call.
  virtual void Contour(double level, std::span<const PlanPoint> points) = 0;
};

}  // namespace varn
