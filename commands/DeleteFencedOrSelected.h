#pragma once
// The Delete key: everything inside the fence or selected goes, as one undo
// step. For each kind the selected entities count when any of that kind are
// selected, otherwise those inside the fence.

#include "model/SelectionList.h"

namespace varn {

struct Session;

// Whether the entity of this kind at index is selected (when its kind group
// has selected entries) or, otherwise, inside the fence: a single position
// for points, texts, symbols, images, circles, arcs and clothoids; for lines,
// straight-line elements, polylines and regions all of their points in the
// fence's inside mode, any of them in the cut and cover modes.
bool FencedOrSelectedAt(const Session& session, EntityKind kind, int index);

// Only when a fence or a selection exists. With "Onay" on, asks first.
void DeleteFencedOrSelected(Session& session);

}  // namespace varn
