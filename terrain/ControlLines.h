#pragma once
// Control lines: short level lines drawn inside each triangle of the TIN
// display, coloured in bands of the relief, so that the user sees the shape
// of the surface before any contour is made. This is the arithmetic of them;
// the TIN drawing converts the vertices to pixels and draws what comes out.

#include <array>
#include <cstdint>
#include <vector>

#include "model/ViewRecord.h"

namespace varn {

struct ControlLineSettings {
  double interval = 1.0;       // metres between levels
  double lowestElevation = 0;  // the smallest vertex elevation of the TIN
  std::int32_t bandWidth = 1;  // metres per colour band; never 0
};

struct ControlSegment {
  ScreenPoint from;
  ScreenPoint to;
  double level = 0;
  // An index of the 16-colour palette (1..7 and 9..15 for the bands); a
  // level far outside the relief gives an index outside 0..15, which the
  // drawing uses directly as the colour value, nearly black.
  std::int64_t paletteIndex = 0;
};

struct ControlLines {
  // A vertex without elevation (the lowest is exactly 0): the triangle is
  // filled with the current brush instead of getting lines.
  bool fillInstead = false;
  std::vector<ControlSegment> segments;
};

// The first level tried in a triangle whose lowest vertex is at `lowest`:
// the multiple of the interval at or below it, so neighbouring triangles
// start on the same levels and their lines meet on the shared edges.
double FirstControlLevel(double lowest, double interval);

// The palette index of a level: bands of `bandWidth` metres counted from the
// TIN's lowest elevation, skipping black (0) and the triangle grey (8), and
// starting again after white.
std::int64_t ControlLineBand(double level, double lowestElevation, std::int32_t bandWidth);

// The segments of one triangle, corners in pixels and elevations in vertex
// order. An edge is crossed by a level above its lower end and at or below
// its upper end; edges whose ends differ by a centimetre or less are never
// crossed. A level crossing fewer than two edges gives no segment.
ControlLines ComputeControlLines(const std::array<ScreenPoint, 3>& corners,
                                 const std::array<double, 3>& z,
                                 const ControlLineSettings& settings);

}  // namespace varn
