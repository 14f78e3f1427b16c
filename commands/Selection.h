#pragma once
// Gathering the selection: by the fence, by a rubber band drawn in an idle
// window, by a click on one entity; and emptying it. Commands that act on a
// set of entities ask FencedOrSelected for each one.

#include <cstdint>
#include <optional>

#include "model/SelectionList.h"

namespace varn {

class Project;
struct Session;
struct ViewRecord;

// Empties the selection; the windows are redrawn when something was selected.
void ClearSelection(Session& session);

// Adds what the fence holds, for the kinds chosen in the fence options and
// only those drawn now. Nothing happens unless automatic selection and fence
// selection are on and a fence exists.
void SelectByFence(Session& session, bool clearFirst);

// A rubber band from pixel (x1, y1) to (x2, y2) of `view`: for the moment
// the band is the fence, selecting wholly-inside lines when drawn left to
// right and touched ones when drawn right to left; the selection grows. The
// fence and its settings are as before afterwards.
struct PixelBand {
  int x1, y1, x2, y2;
};
void SelectByBand(Session& session, const ViewRecord& view, PixelBand band);

// The entity under the active window's cursor joins the selection, or leaves
// it when it was selected; the progress area names it. Nothing when nothing
// is under the cursor.
std::optional<SelectionEntry> PickSelect(Session& session);

// The circle element of radius above 0 whose rim passes under the active
// window's cursor, while circles are drawn: its centre and radius.
struct CircleUnderCursor {
  double y, x, r;
};
std::optional<CircleUnderCursor> FindCircleUnderCursor(Session& session);

// Whether a command working on the fence should act on this entity: when
// entities of its kind group are selected, whether it is one of them;
// otherwise whether (x northing, y easting) lies inside the fence.
bool FencedOrSelected(const Session& session, EntityKind kind, std::int32_t id, double x, double y);

}  // namespace varn
