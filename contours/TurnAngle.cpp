#include "contours/TurnAngle.h"

#include <cmath>
#include <numbers>

namespace varn {
namespace {

// Direction of (dx, dy) from the y axis, 0 up to 360 degrees; a zero dy is
// taken as a tiny positive one.
double Direction(double dx, double dy) {
  if (dy == 0) dy = 0.00001;
  double angle = std::atan(dx / dy) * 180 / std::numbers::pi;
  if (dy < 0) {
    angle += 180;
  } else if (dx < 0) {
    angle += 360;
  }
  return angle;
}

}  // namespace

double TurnAngle(PlanPoint a, PlanPoint b, PlanPoint c) {
  const double angle = Direction(c.x - b.x, c.y - b.y) - Direction(a.x - b.x, a.y - b.y);
  return angle < 0 ? angle + 360 : angle;
}

int SubStepsForTurn(double angle) {
  if (170 <= angle && angle < 190) return 1;
  if (160 <= angle && angle < 200) return 2;
  if (150 <= angle && angle < 210) return 3;
  if (50 < angle && angle < 310) return 4;
  if (20 < angle && angle < 340) return 5;
  return 6;
}

}  // namespace varn
