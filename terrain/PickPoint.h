#pragma once

#include <optional>

namespace varn {

class Project;
class TinStore;
struct ViewRecord;

// The point under the cursor: the first entry of the point table, up to the
// TIN's point count (so named points and points added by TIN commands are
// pickable), that lies strictly inside the pick box around the view's last
// mouse position. The box reaches the pick aperture (pixels, a project
// setting) to each side. The first in the table wins, not the nearest; it is
// left in the project's CurrentPoint.
std::optional<int> PickPoint(Project& project, const TinStore& tin, const ViewRecord& view);

}  // namespace varn
