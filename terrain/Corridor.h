#pragma once
// The first half of forcing a segment A-B: finding the triangles it crosses.

#include <cstdint>

#include "terrain/EdgeSwap.h"

namespace varn {

class Project;
class TinStore;

enum class CorridorOutcome {
  Collected,    // the corridor, its vertices and the ring around it are in the work lists
  AlreadyEdge,  // A-B is an edge of the TIN, or A is B: nothing to do for this segment
  Refused,      // a message was shown and the work's error flag set; nothing was changed
};

// Locates A (point-table index) from the work's SwapHint, turns around A to
// the triangle the segment enters, and walks along A-B to B, appending the
// crossed triangles to the corridor, their vertices to the corridor vertex
// list, and the triangles that border the corridor to the ring list with
// their edges towards it opened (0).
//
// Every walk is bounded. A chain point that is no TIN vertex, a segment that
// leaves the TIN or runs through a vertex on its way, and neighbours that do
// not point back are refused with a message, as are corridors beyond the
// work's limits.
CorridorOutcome CollectCorridor(EdgeSwapWork& work, const TinStore& tin, const Project& project,
                                std::int32_t a, std::int32_t b, const SwapMessageSink& show);

}  // namespace varn
