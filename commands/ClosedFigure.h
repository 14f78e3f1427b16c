#pragma once
// The closed figure that the lines of the project form around a plan point:
// the face of the line network that holds the point, found by walking from
// the nearest line along connected lines, always taking the next line
// clockwise, until the walk is back on its first line.

#include <variant>
#include <vector>

#include "model/WorldPoint.h"

namespace varn {

class Project;

struct ClosedFigure {
  std::vector<WorldPoint> outline;  // corners in order, not closed
  double area = 0;
  double perimeter = 0;
};

enum class FigureFault {
  NotClosed,       // no line, or the point lies outside every figure
  TooManyCorners,  // more corners than the polygon buffer holds
};

// Corners a figure may have: the polygon buffer's pairs less the closing copy.
inline constexpr int kMaxFigureCorners = 15999;

// Lines on switched-off layers, and lines whose ends name no point, are not
// part of the network. Spurs that stick into the figure are walked out and
// back; they add nothing to the area and are left out of the outline.
std::variant<ClosedFigure, FigureFault> TraceClosedFigure(const Project& project, WorldPoint at);

}  // namespace varn
