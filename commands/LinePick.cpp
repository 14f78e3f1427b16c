/*
 * Finds the line nearest a point. Each line's ends are resolved from point-table indices, the plan
 * distance to its segment is measured by projection, and rows are scanned for the smallest
 * distance within a tolerance. WaitForLine reads cursor input until a click hits a line or the
 * input ends.
 */
#include "commands/LinePick.h"

#include <algorithm>
#include <cmath>

#include "commands/CursorInput.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "model/LayerSwitch.h"
#include "model/Project.h"
#include "terrain/PickPoint.h"

namespace varn {
namespace {

constexpr char kPickLinePrompt[] = " Cursor ı doğrunun üzerine getir, <Enter> e bas..";

std::optional<WorldPoint> PointPosition(const Project& project, std::int32_t index) {
  // An out-of-range index gives nullopt instead of reading outside the point table.
  if (index < 1 || index > project.PointTable.Count()) return std::nullopt;
  const PointRecord& point = project.PointTable.Load(index);
  return WorldPoint{point.y, point.x};
}

}  // namespace

std::optional<LineEnds> LineEndsOf(const Project& project, int row) {
  const LineRecord& line = project.LineTable.Load(row);
  const std::optional<WorldPoint> a = PointPosition(project, line.start);
  const std::optional<WorldPoint> b = PointPosition(project, line.end);
  if (!a || !b) return std::nullopt;
  return LineEnds{*a, *b};
}

double DistanceToSegment(WorldPoint at, WorldPoint a, WorldPoint b) {
  const double dy = b.y - a.y;
  const double dx = b.x - a.x;
  const double length2 = dy * dy + dx * dx;
  double t = 0;
  // The projection parameter t is clamped to [0, 1], so points beyond either end are measured to
  // that end, and a zero-length segment measures to a. For example, with a=(0,0), b=(0,10) and
  // at=(3,12) as (y, x), t=1.2 is clamped to 1 and the distance is √13 ≈ 3.606.
  if (length2 > 0) t = std::clamp(((at.y - a.y) * dy + (at.x - a.x) * dx) / length2, 0.0, 1.0);
  const double ey = a.y + t * dy - at.y;
  const double ex = a.x + t * dx - at.x;
  return std::sqrt(ey * ey + ex * ex);
}

std::optional<int> PickLine(const Project& project, WorldPoint at, double tolerance) {
  std::optional<int> best;
  // Starting at the tolerance means only lines no farther than it can be chosen.
  double bestDistance = tolerance;
  for (int row = 1; row <= project.LineTable.Count(); ++row) {
    if (!LayerIsOn(project, project.LineTable.Load(row).layer)) continue;
    const std::optional<LineEnds> ends = LineEndsOf(project, row);
    if (!ends) continue;
    const double distance = DistanceToSegment(at, ends->a, ends->b);
    // A strictly smaller distance replaces the best, so of two equal lines the earlier row is
    // kept.
    if (distance > bestDistance || (best && distance == bestDistance)) continue;
    best = row;
    bestDistance = distance;
  }
  return best;
}

std::optional<int> WaitForLine(Session& session) {
  ShowPrompt(session, kPickLinePrompt);
  CursorTracker cursor;
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    if (in.kind != CursorInput::Kind::Act) continue;
    // The tolerance is recomputed on each click from the active view and the pick aperture.
    const double tolerance = PickDistance(session.port.ActiveView(), PickAperture(session));
    if (const std::optional<int> row = PickLine(session.project, in.at, tolerance)) return row;
  }
  return std::nullopt;
}

}  // namespace varn
