#pragma once
// Finding a line of the line table by pointing at it: the line on a
// switched-on layer whose segment passes nearest to the cursor.

#include <limits>
#include <optional>

#include "model/WorldPoint.h"

namespace varn {

class Project;
struct Session;

// The plan ends of line `row` (1-based), or nullopt when an end names no
// point of the table (a damaged record).
struct LineEnds {
  WorldPoint a;
  WorldPoint b;
};
std::optional<LineEnds> LineEndsOf(const Project& project, int row);

// Plan distance from `at` to the segment a-b.
double DistanceToSegment(WorldPoint at, WorldPoint a, WorldPoint b);

// The row of the nearest line no farther than `tolerance` (world units);
// ties go to the lower row.
std::optional<int> PickLine(const Project& project, WorldPoint at,
                            double tolerance = std::numeric_limits<double>::infinity());

// Prompts the user to point at a line and waits: the picked row, or nullopt
// when the command was ended. A click that hits no line waits on.
std::optional<int> WaitForLine(Session& session);

}  // namespace varn
