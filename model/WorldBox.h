#pragma once
// A rectangle of the plan grown position by position: what a set of edits
// touched, or the part of the plan a window redraws. Empty until the first.

#include <algorithm>
#include <limits>

namespace varn {

struct WorldBox {
  double yMin = std::numeric_limits<double>::infinity();
  double xMin = std::numeric_limits<double>::infinity();
  double yMax = -std::numeric_limits<double>::infinity();
  double xMax = -std::numeric_limits<double>::infinity();

  bool Empty() const { return !(yMin <= yMax && xMin <= xMax); }
  void Add(double y, double x) {
    yMin = std::min(yMin, y);
    xMin = std::min(xMin, x);
    yMax = std::max(yMax, y);
    xMax = std::max(xMax, x);
  }
  void Add(const WorldBox& other) {
    if (other.Empty()) return;
    Add(other.yMin, other.xMin);
    Add(other.yMax, other.xMax);
  }
  // Edges included.
  bool Holds(double y, double x) const {
    return yMin <= y && y <= yMax && xMin <= x && x <= xMax;
  }
  bool Meets(const WorldBox& other) const {
    return yMin <= other.yMax && other.yMin <= yMax && xMin <= other.xMax && other.xMin <= xMax;
  }
};

}  // namespace varn
