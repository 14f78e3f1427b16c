#pragma once
// The triangles a level starts traces in: those whose whole-metre bounds hold
// the level, that are not cancelled and whose vertices lie on both sides of
// it (one below, one at or above). They are found through the spans the TIN
// keeps, so a level costs about the triangles it cuts, however large the TIN
// and however many levels a run has; the vertices are read only for a level
// within a float step of a span's end.

#include <cstdint>
#include <vector>

namespace varn {

class Project;
class TinStore;

// Ascending, into `out` (replaced).
void LevelCandidates(const TinStore& tin, const Project& project, double level,
                     std::vector<std::int32_t>& out);

}  // namespace varn
