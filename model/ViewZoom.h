#pragma once
// The arithmetic of the view changes: zooming about a point, recentring,
// zooming to a rectangle, panning by two points or by dragging, the wheel's
// steps and the "*" digit keys. Each takes the view as the window shows it
// and returns the view to show next, already fitted (FitScale); the window
// then redraws it. A change that would show less than the smallest width
// allowed is refused with nullopt, and the view stays.

#include <optional>

#include "model/ViewRecord.h"

namespace varn {

// The modes of DzoomIn and ZoomAbout.
enum class ZoomMode { In = 1, Out = 2, Recentre = 3 };

// Smallest shown width or height of a zoom about a point, and of a zoom
// rectangle, in world units.
inline constexpr double kMinimumZoomExtent = 0.001;
inline constexpr double kMinimumZoomRectangle = 0.005;

// Sets YMax and XMax to the world position of the top-right pixel, so the
// extents describe exactly the client area; the anchor stays.
void SetVisibleEdges(ViewRecord& view);

// In: half the size about the pixel, which becomes the centre. Out: twice
// the size about it. Recentre: same size, centred on it.
std::optional<ViewRecord> DzoomIn(const ViewRecord& view, ZoomMode mode, double x, double y,
                                  double textDisplayFactor);

// In or out by `factor` ("Zoom Çarpanı") keeping the world point under the
// pixel where it is.
std::optional<ViewRecord> ZoomAbout(const ViewRecord& view, ZoomMode mode, double x, double y,
                                    double factor, double textDisplayFactor);

// Moves the view so that the world point `pressed` lies under pixel (x, y).
// The scale is kept; nothing is fitted.
ViewRecord DragPan(const ViewRecord& view, WorldPoint pressed, double x, double y);

// The rectangle between two pixels, as the new extents; nullopt when its
// world width or height is below kMinimumZoomRectangle.
std::optional<ViewRecord> ZoomToRectangle(const ViewRecord& view, ScreenPoint a, ScreenPoint b,
                                          double textDisplayFactor);

// Moves the view by (world of `from`) - (world of `to`): what was under
// `from` is then shown under `to`.
ViewRecord PanByPoints(const ViewRecord& view, ScreenPoint from, ScreenPoint to,
                       double textDisplayFactor);

// "*" then a digit 1..9: the scale becomes the digit (pixels per world unit),
// anchored so that with 1 the point under the client centre stays there.
ViewRecord ScaleToDigit(const ViewRecord& view, int digit, double textDisplayFactor);

// What one wheel step does.
struct WheelStep {
  enum class Kind { Recentre, DzoomIn, ZoomAbout };
  Kind kind = Kind::ZoomAbout;
  ZoomMode mode = ZoomMode::In;
  int x = 0, y = 0;  // pixel of the window
};
struct WheelInput {
  bool forward = true;  // a positive step
  bool shift = false;
  bool control = false;
  bool rightButton = false;
  int width = 0, height = 0;   // the window in pixels
  int mouseX = 0, mouseY = 0;  // the cursor in the window's pixels
};
// Shift moves the picture a quarter window down (forward) or up; Ctrl a
// quarter right or left; otherwise zoom about the cursor, by halves with the
// right button held and by the zoom factor without.
WheelStep WheelAction(const WheelInput& input);

}  // namespace varn
