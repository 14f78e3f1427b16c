#pragma once
// The camera of the 3D view and how the keys, the mouse, the wheel and the
// tool bar move it. Plain numbers, so every move can be checked without a
// window. OpenGL x is the easting (project Y), y the northing (project X), z
// the elevation.

#include <string>

#include "scene3d/PlanExtent.h"
#include "scene3d/ZRange.h"

namespace varn {

enum class CameraMode { Walk = 1, Orbit = 2 };

struct Camera3d {
  CameraMode mode = CameraMode::Orbit;
  double eyeX = 0, eyeY = 0, eyeZ = 0;
  // Double, like the eye: a single-precision target at a northing of
  // 4 400 000 m would step by half a metre and shake a close view.
  double targetX = 0, targetY = 0;
  double targetZ = 0;
  double orbitX = 0, orbitY = 0;  // OrbitCentre
  float elevation = 0;            // radians
  float azimuth = 0;              // radians
  double viewDistance = 1000;
  double heading = 0;  // radians, walk
  float linearStep = 10;
  float angleStep = 0.10471976F;  // 6 degrees

  // Target and orbit centre on the centre of the extent, the target at the
  // low end of the elevation range.
  void CentreOn(const PlanExtent& extent, const ZRange& z);
  // The camera of a new window (and of "Yeniden Üret"): orbit mode, centred,
  // twice the larger side away, default steps, the given angles in degrees.
  static Camera3d Initial(const PlanExtent& extent, const ZRange& z, double elevationDegrees,
                          double azimuthDegrees);
  // Moves the eye (orbit) or the target (walk) from the angles and distance,
  // as every frame that is not an animation frame does.
  void Update(const ZRange& z);
  // " teta:..., beta:..., r:..." for the status bar.
  std::string StatusText() const;
  // Almost straight down on the centre of the extent ("Kuş Bakışı").
  void BirdsEye(const PlanExtent& extent, const ZRange& z);
};

double Degrees(double radians);
double Radians(double degrees);
// Angles changed by a step wrap: below 0 they become 2 pi, above 2 pi 0.
float WrapAngle(float radians);
double WrapAngle(double radians);

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
};

enum class Key3d { One, Two, PageUp, PageDown, Left, Right, Up, Down, Multiply, Plus, Minus, Divide };

struct KeyOutcome {
  bool redraw = true;
  std::string status;  // text for the status bar besides the frame's own, if any
};

KeyOutcome PressKey(Camera3d& camera, Key3d key, Modifiers modifiers, const PlanExtent& extent,
                    const ZRange& z);

// The left button dragged from (x0, y0) to (x1, y1) in pixels (y down).
enum class MouseMode { Rotate = 0, Zoom = 10, Pan = 20 };
bool DragMouse(Camera3d& camera, MouseMode mode, int x0, int y0, int x1, int y1);

// One notch of the wheel; `towardsUser` for a turn towards the user.
struct WheelHeld {
  bool shift = false, ctrl = false, leftButton = false, rightButton = false;
};
void TurnWheel(Camera3d& camera, bool towardsUser, WheelHeld held);

enum class ToolMove { RightToLeft, LeftToRight, Up, Down, Nearer, Farther };
void MoveByTool(Camera3d& camera, ToolMove move);

}  // namespace varn
