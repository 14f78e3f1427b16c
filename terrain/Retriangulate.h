#pragma once
// The second half of forcing a segment A-B: closing the corridor again with
// a constrained Delaunay advancing front that never crosses A-B.

#include <cstdint>
#include <optional>
#include <span>

#include "terrain/EdgeSwap.h"

namespace varn {

class Project;
class TinStore;

// The corner to put on the open front edge p1->p2 (point-table indices),
// from `candidates` in their order: a candidate lies strictly left of
// p1->p2, is neither end (by point number), joins neither end across A-B,
// and lies strictly inside the circle through p1, p2 and the candidate
// chosen so far (at first a circle of radius 1e15 centred on the edge). The
// last one accepted has a circle that holds no other candidate; of several
// on one circle the first in order wins. None: the edge faces no candidate.
std::optional<std::int32_t> ChooseThirdVertex(const Project& project,
                                              std::span<const std::int32_t> candidates,
                                              std::int32_t p1, std::int32_t p2, std::int32_t a,
                                              std::int32_t b);

// Runs the front from the first open edge of the first ring entry over the
// corridor vertices collected for A-B, numbering new triangles with the
// corridor's numbers in order and then after the last triangle. When the
// ring holds no cancelled triangle and no limit was passed, every ring entry
// is written at once (new numbers appended) with its elevation bounds, and
// the neighbours are checked to point back at each other. Otherwise a
// message is shown, the work's error flag set and nothing is written. An
// empty ring (the corridor would be the whole TIN) is refused likewise.
void Retriangulate(EdgeSwapWork& work, TinStore& tin, const Project& project, std::int32_t a,
                   std::int32_t b, const SwapMessageSink& show);

}  // namespace varn
