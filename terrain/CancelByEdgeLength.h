#pragma once
// Cancelling the long thin triangles a triangulation leaves along the edge of
// the survey, by how far their corners lie apart.

#include "terrain/CancelRun.h"

namespace varn {

class Feedback;
class Project;
class TinStore;

// With a value above 0, cancels every normal triangle whose corners lie more
// than that far apart along the northing or along the easting (each axis on
// its own, not the length of the edge); with a value below 0, restores every
// cancelled triangle that its magnitude would cancel. Each change is written
// at once. Esc or the right button, polled before each triangle, stops the
// run; what was changed stays changed.
CancelRun CancelByEdgeLength(TinStore& tin, const Project& project, double value,
                             Feedback& feedback);

}  // namespace varn
