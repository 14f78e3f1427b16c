/*
 * Turns the view's last mouse position into a square world box and returns the first TIN
 * point-table entry strictly inside it, loaded into the project.
 */
#include "terrain/PickPoint.h"

#include <cmath>

#include "model/Project.h"
#include "model/ViewRecord.h"
#include "terrain/TinStore.h"

namespace varn {

double PickDistance(const ViewRecord& view, int aperture) {
  const WorldPoint cursor = ScreenToWorld(view, view.MouseX, view.MouseY);
  // The aperture is measured along the screen's x axis, so the box's half side follows the view's
  // scale; the same distance serves for both world axes.
  const WorldPoint side =
      ScreenToWorld(view, static_cast<double>(view.MouseX) - aperture, view.MouseY);
  const double dx = side.x - cursor.x;
  const double dy = side.y - cursor.y;
  return std::sqrt(dx * dx + dy * dy);
}

std::optional<int> PickPoint(Project& project, const TinStore& tin, const ViewRecord& view,
                             int aperture) {
  const WorldPoint cursor = ScreenToWorld(view, view.MouseX, view.MouseY);
  const double d = PickDistance(view, aperture);
  for (int i = 1; i <= tin.TinPointCount; ++i) {
    const PointRecord& p = project.PointTable.Slot(i);
    if (cursor.x - d < p.x && p.x < cursor.x + d && cursor.y - d < p.y && p.y < cursor.y + d) {
      project.LoadPoint(i);
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace varn
