/*
 * Holds the 3D view's camera as plain numbers and turns each key, drag, wheel notch and tool move
 * into a change of angles, positions, distance or step sizes. The input functions only change the
 * stored values, and Update then derives the eye (orbit) or the target (walk) from them. Orbit
 * mode puts the eye on a sphere about the orbit centre, set by azimuth, elevation and
 * viewDistance; walk mode puts the target viewDistance ahead of the eye along heading. Moves are
 * scaled by linearStep or angleStep.
 */
#include "scene3d/Camera3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"

namespace varn {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void AddAngle(float& angle, double delta) {
  angle = WrapAngle(static_cast<float>(angle + delta));
}
void AddAngle(double& angle, double delta) { angle = WrapAngle(angle + delta); }

void MoveForward(Camera3d& c, double d) {
  // Heading 0 walks towards +x and pi/2 walks towards -y.
  c.eyeX += std::cos(c.heading) * d;
  c.eyeY -= std::sin(c.heading) * d;
}

void MoveOrbitX(Camera3d& c, double d) {
  c.targetX += d;
  c.orbitX += d;
}
void MoveOrbitY(Camera3d& c, double d) {
  c.targetY += d;
  c.orbitY += d;
}

// The walk heading from the eye towards (x, y): forward is (cos h, -sin h).
double HeadingTowards(const Camera3d& c, double x, double y) {
  const double dx = x - c.eyeX, dy = y - c.eyeY;
  // A point on the eye leaves the heading unchanged rather than taking atan2's zero.
  if (dx == 0 && dy == 0) return c.heading;
  const double heading = std::atan2(-dy, dx);
  // The result is mapped into 0 to 2 pi; a point 10 ahead in -y gives atan2(10, 0) = pi/2.
  return heading < 0 ? heading + kTwoPi : heading;
}

// The eye circled about the orbit centre at its plan distance from it, and
// turned to face the centre. About the centre, not the coordinate origin:
// in national grid coordinates the origin lies thousands of kilometres off
// the site, and a step about it would throw the eye far out of sight.
void TurnSideways(Camera3d& c, double delta) {
  const double dx = c.eyeX - c.orbitX, dy = c.eyeY - c.orbitY;
  const double r = std::hypot(dx, dy);
  if (r == 0) {
    AddAngle(c.heading, delta);  // on the centre: turn where it stands
    return;
  }
  const double angle = std::atan2(-dy, dx) + delta;  // as the heading runs
  c.eyeX = c.orbitX + r * std::cos(angle);
  c.eyeY = c.orbitY - r * std::sin(angle);
  // After the eye moves, the heading is aimed back at the centre.
  c.heading = HeadingTowards(c, c.orbitX, c.orbitY);
}

KeyOutcome StepKey(Camera3d& c, Key3d key) {
  const double oneDegree = Radians(1);
  switch (key) {
    case Key3d::Multiply:
      c.linearStep *= 2;
      c.angleStep *= 2;
      return {.redraw = false, .status = {}};
    case Key3d::Plus:
      c.linearStep += 10;
      c.angleStep = static_cast<float>(c.angleStep + oneDegree);
      return {};
    case Key3d::Minus:
      // The linear step stays at 1 or more, and an angle step that drops below zero becomes one
      // degree.
      c.linearStep = std::max(1.0F, c.linearStep - 10);
      c.angleStep = static_cast<float>(c.angleStep - oneDegree);
      if (c.angleStep < 0) c.angleStep = static_cast<float>(oneDegree);
      return {};
    case Key3d::Divide:
      c.linearStep /= 2;
      c.angleStep /= 2;
      // Only orbit mode keeps the halved angle step at 0.00001 or more.
      if (c.mode == CameraMode::Orbit && std::abs(c.angleStep) < 0.00001F) c.angleStep = 0.00001F;
      return {};
    default:
      return {};
  }
}

KeyOutcome OrbitKey(Camera3d& c, Key3d key, Modifiers m) {
  const double s = c.linearStep, a = c.angleStep;
  // Left and Down move the negative way, Right and Up the positive way.
  const double sign = (key == Key3d::Left || key == Key3d::Down) ? -1 : 1;
  switch (key) {
    case Key3d::Left:
    case Key3d::Right:
      if (m.shift) return {.redraw = false, .status = {}};
      if (m.ctrl) {
        // Ctrl with Left or Right slides the centre and target along y, and Ctrl with Up or Down
        // slides them along x.
        MoveOrbitY(c, sign * s);
      } else {
        AddAngle(c.azimuth, sign * a);
      }
      return {};
    case Key3d::Up:
    case Key3d::Down:
      if (m.shift) {
        c.targetZ += sign * s;
      } else if (m.ctrl) {
        MoveOrbitX(c, sign * s);
      } else {
        AddAngle(c.elevation, sign * a);
        // Only a plain elevation change reports its new value, in degrees, for the status bar.
        return {.status = FormatFixed(Degrees(c.elevation), 2)};
      }
      return {};
    default:
      return StepKey(c, key);
  }
}

KeyOutcome WalkKey(Camera3d& c, Key3d key, Modifiers m) {
  const double s = c.linearStep, a = c.angleStep;
  const double sign = (key == Key3d::Left || key == Key3d::Down) ? -1 : 1;
  switch (key) {
    case Key3d::Left:
    case Key3d::Right:
      if (m.ctrl) {
        // In walk mode, Ctrl with Left or Right raises or lowers the target, Shift circles the
        // orbit centre, and no modifier turns on the spot.
        c.targetZ += sign * s;
      } else if (m.shift) {
        TurnSideways(c, sign * a);
      } else {
        AddAngle(c.heading, sign * a);
      }
      return {};
    case Key3d::Up:
    case Key3d::Down:
      if (m.ctrl) {
        c.eyeZ += sign * s;
      } else {
        MoveForward(c, sign * s);
      }
      return {};
    default:
      return StepKey(c, key);
  }
}

}  // namespace

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

double WrapAngle(double radians) {
  // This is not a modulo: 0.05 minus a 0.1047 step gives exactly 2 pi, and 6.3 gives 0.
  if (radians < 0) return kTwoPi;
  if (radians > kTwoPi) return 0;
  return radians;
}
float WrapAngle(float radians) {
  return static_cast<float>(WrapAngle(static_cast<double>(radians)));
}

void Camera3d::CentreOn(const PlanExtent& extent, const ZRange& z) {
  // Project Y becomes OpenGL x, and project X becomes OpenGL y.
  orbitX = extent.CentreY();
  orbitY = extent.CentreX();
  targetX = orbitX;
  targetY = orbitY;
  targetZ = z.low;
}

Camera3d Camera3d::Initial(const PlanExtent& extent, const ZRange& z, double elevationDegrees,
                           double azimuthDegrees) {
  Camera3d c;
  c.CentreOn(extent, z);
  // Example: an extent whose larger side is 500 starts the eye 1000 from the centre.
  c.viewDistance = 2 * extent.LargerSide();
  c.elevation = static_cast<float>(Radians(elevationDegrees));
  c.azimuth = static_cast<float>(Radians(azimuthDegrees));
  return c;
}

void Camera3d::Update(const ZRange& z) {
  if (mode == CameraMode::Orbit) {
    // Example: azimuth 0, elevation 0 and distance 1000 put the eye 1000 along +y from the centre,
    // at z.low.
    eyeX = orbitX + std::sin(azimuth) * std::cos(elevation) * viewDistance;
    eyeY = orbitY + std::cos(azimuth) * std::cos(elevation) * viewDistance;
    eyeZ = z.low + std::sin(elevation) * viewDistance;
    // Azimuth 0 makes eyeX equal to orbitX, and so to targetX while the target has not been moved
    // apart; the nudge moves the eye's x and y by 0.0001.
    if (eyeX == targetX) {
      eyeX += 0.0001;
      eyeY += 0.0001;
    }
    return;
  }
  targetX = std::cos(heading) * viewDistance + eyeX;
  targetY = eyeY - std::sin(heading) * viewDistance;
}

std::string Camera3d::StatusText() const {
  return " teta:" + FormatFixed(Degrees(azimuth), 2) + " beta:" +
         FormatFixed(Degrees(elevation), 2) + " r:" + FormatFixed(viewDistance, 2);
}

void Camera3d::BirdsEye(const PlanExtent& extent, const ZRange& z) {
  mode = CameraMode::Orbit;
  heading = 0;
  CentreOn(extent, z);
  // Just past 90 degrees, cos(elevation) is a tiny negative, so the next Update puts the eye
  // almost straight above the centre.
  elevation = static_cast<float>(Radians(90.01));
  azimuth = static_cast<float>(Radians(0.01));
}

KeyOutcome PressKey(Camera3d& c, Key3d key, Modifiers m, const PlanExtent& extent,
                    const ZRange& z) {
  switch (key) {
    case Key3d::One:
      c.mode = CameraMode::Walk;
      // The walk eye keeps the orbit eye's plan position and stands at the top of the elevation
      // range.
      c.eyeZ = z.high;
      c.CentreOn(extent, z);
      // Every walk frame puts the target ahead along the heading, so the
      // centre is looked at only when the heading points to it; the orbit
      // eye usually stands outside the extent, and the heading it had would
      // look past the terrain into empty space.
      c.heading = HeadingTowards(c, c.targetX, c.targetY);
      return {};
    case Key3d::Two:
      c.mode = CameraMode::Orbit;
      c.CentreOn(extent, z);
      return {};
    case Key3d::PageUp:
      c.viewDistance -= c.linearStep;
      return {};
    case Key3d::PageDown:
      c.viewDistance += c.linearStep;
      return {};
    default:
      return c.mode == CameraMode::Orbit ? OrbitKey(c, key, m) : WalkKey(c, key, m);
  }
}

bool DragMouse(Camera3d& c, MouseMode mode, int x0, int y0, int x1, int y1) {
  const int dx = x1 - x0, dy = y1 - y0;
  const double s = c.linearStep, a = c.angleStep;
  // A drag counts as vertical only when its y movement is strictly larger; a tie goes to the
  // horizontal branch.
  const bool vertical = std::abs(dy) > std::abs(dx);
  const bool orbit = c.mode == CameraMode::Orbit;
  switch (mode) {
    case MouseMode::Rotate:
      if (orbit) {
        if (vertical) {
          AddAngle(c.elevation, dy > 0 ? a : -a);
        } else if (dx != 0) {
          AddAngle(c.azimuth, dx > 0 ? a : -a);
        }
        return true;
      }
      // Dragging up walks forward one step, and a horizontal drag turns the heading by a tenth of
      // the angle step.
      if (dy < 0) MoveForward(c, s);
      if (dy > 0) MoveForward(c, -s);
      if (dx > 0) {
        AddAngle(c.heading, -a / 10);
        return dy != 0;
      }
      if (dx < 0) AddAngle(c.heading, a / 10);
      return true;
    case MouseMode::Zoom:
      if (!orbit) return false;
      if (dy < 0) c.viewDistance -= s;
      if (dy > 0) c.viewDistance += s;
      return true;
    case MouseMode::Pan:
      if (orbit) {
        if (vertical) {
          c.targetZ += dy < 0 ? -s : s;
        } else {
          // Example: a drag 3 pixels to the right with a step of 10 moves the centre and target by
          // -30 in x.
          MoveOrbitX(c, s * (x0 - x1));
          MoveOrbitY(c, s * (y1 - y0));
        }
        return true;
      }
      if (dy < 0) c.targetZ -= s;
      if (dy > 0) c.targetZ += s;
      if (dx < 0) c.orbitX -= s;
      if (dx > 0) c.orbitX += s;
      return true;
  }
  return false;
}

void TurnWheel(Camera3d& c, bool towardsUser, WheelHeld held) {
  const double s = c.linearStep, a = c.angleStep;
  const double sign = towardsUser ? 1 : -1;
  // With nothing held, one notch changes the distance by ten linear steps.
  const bool any = held.shift || held.ctrl || held.leftButton || held.rightButton;
  if (!any) {
    c.viewDistance += sign * 10 * s;
    return;
  }
  if (c.mode == CameraMode::Orbit) {
    // Held keys are checked in the order shift, ctrl, right button; only the left button alone
    // reaches the elevation branch.
    if (held.shift) {
      c.targetZ += sign * s;
    } else if (held.ctrl) {
      MoveOrbitX(c, -sign * s);
    } else if (held.rightButton) {
      AddAngle(c.azimuth, -sign * a);
    } else {
      AddAngle(c.elevation, sign * a);
    }
    return;
  }
  // Walk mode uses the same order: shift walks, ctrl lowers or raises the eye, the right button
  // turns, and the left button circles the orbit centre.
  if (held.shift) {
    MoveForward(c, sign * s);
  } else if (held.ctrl) {
    c.eyeZ -= sign * s;
  } else if (held.rightButton) {
    AddAngle(c.heading, sign * a);
  } else {
    TurnSideways(c, sign * a);
  }
}

void MoveByTool(Camera3d& c, ToolMove move) {
  switch (move) {
    case ToolMove::RightToLeft:
      if (c.mode == CameraMode::Orbit) AddAngle(c.azimuth, -c.angleStep);
      return;
    case ToolMove::LeftToRight:
      AddAngle(c.azimuth, c.angleStep);
      return;
    case ToolMove::Up:
      AddAngle(c.elevation, c.angleStep);
      return;
    case ToolMove::Down:
      AddAngle(c.elevation, -c.angleStep);
      return;
    case ToolMove::Nearer:
      c.viewDistance -= c.linearStep;
      return;
    case ToolMove::Farther:
      c.viewDistance += c.linearStep;
      return;
  }
}

}  // namespace varn
