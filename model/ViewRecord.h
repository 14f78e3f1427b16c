#pragma once
// What one graphics window shows and at what scale. Every drawing, pick and
// view operation goes between world coordinates and the window's pixels
// through the transforms below, so they are the one place that decides
// where anything lands on screen.
//
// The extents and limits that a project file keeps are the first fourteen
// doubles of the record; they are inherited from ProjectLimits, so opening a
// project hands its limits to a view by plain assignment and saving takes them
// back the same way.

#include <cstdint>

#include "base/ArithmeticError.h"
#include "model/ProjectLimits.h"
#include "model/WorldPoint.h"

namespace varn {

// A pixel of the window's client area: origin top-left, y growing downward.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct ViewRecord : ProjectLimits {
  ProjectLimits& Limits() { return *this; }
  const ProjectLimits& Limits() const { return *this; }

  std::uint8_t InUse = 0;
  double Scale = 1;      // pixels per world unit, the same on both axes
  double TextScale = 1;  // Scale times the project's text display factor
  std::int32_t ClientHeight = 0;
  std::int32_t ClientWidth = 0;
  std::int32_t MouseX = 0;  // last mouse position over the window, pixels
  std::int32_t MouseY = 0;
  std::uint8_t LastButton = 0;  // 0 left, 1 right, 2 middle
  std::int16_t LeftDown = 0;
  std::int16_t RightDown = 0;
};

// The pixel of a world position, each coordinate rounded to the nearest
// integer with halves to even. A position whose pixel lies outside the 32-bit
// range (or is not a number) is an ArithmeticError, which the redraw and the
// dispatcher treat as the arithmetic fault it is.
ScreenPoint WorldToScreen(const ViewRecord& view, double y, double x);

// The world position of a pixel, not rounded; pixels may be fractional.
WorldPoint ScreenToWorld(const ViewRecord& view, double sx, double sy);

// Fits the requested extents into the client area at their lower-left
// corner: the scale is the smaller of the two that would fit each axis.
void FitScale(ViewRecord& view, double textDisplayFactor);

// The full view: the extents become the project limits, then fitted.
void FitFullView(ViewRecord& view, double textDisplayFactor);

}  // namespace varn
