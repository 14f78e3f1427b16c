#pragma once

#include "terrain/CancelRun.h"

namespace varn {

class Feedback;
class TinStore;

// Restores every cancelled triangle, each written at once, updating the
// gauge every 100 triangles. Esc or the right button, polled before each
// triangle, stops the run; what was restored stays restored.
CancelRun RestoreAllTriangles(TinStore& tin, Feedback& feedback);

}  // namespace varn
