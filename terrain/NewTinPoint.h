#pragma once
// A point that a TIN command adds where the surveyor measured none.

#include "model/WorldPoint.h"

namespace varn {

class Project;
class TinStore;

// Stores a new point at (at, z) after the TIN's points: the next free point
// number, the next entity id, the active layer. It counts as added by the
// TIN, so the project writer saves it and closing without saving warns.
// It is logged first when the TIN keeps a log (see AddedPointLog.h); a log
// that cannot be written throws std::runtime_error and nothing is added.
// Returns its point-table index; the TIN itself is not changed.
int AppendTinPoint(TinStore& tin, Project& project, WorldPoint at, double z);

}  // namespace varn
