#pragma once

#include <optional>

namespace varn {

class Project;
class TinStore;
struct ViewRecord;

// How far the pick box reaches to each side of the view's mouse position,
// in world units, for an aperture in pixels.
double PickDistance(const ViewRecord& view, int aperture);

// The point under the cursor: the first entry of the point table, up to the
// TIN's point count (so named points and points added by TIN commands are
// pickable), that lies strictly inside the pick box around the view's last
// mouse position. The box reaches `aperture` pixels to each side. The first
// in the table wins, not the nearest; it is left in the project's
// CurrentPoint.
std::optional<int> PickPoint(Project& project, const TinStore& tin, const ViewRecord& view,
                             int aperture);

}  // namespace varn
