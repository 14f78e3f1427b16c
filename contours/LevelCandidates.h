#pragma once
// The triangles a level starts traces in: those whose whole-metre bounds hold
// the level, that are not cancelled and whose vertices lie on both sides of
// it (one below, one at or above). The spans the TIN keeps name all of them
// among a few others (TinStore::TrianglesSpanning), so a level costs about
// the triangles it cuts, however large the TIN and however many levels a run
// has; this tells them apart, reading the vertices only for a level within a
// float step of a span's end.

#include <cstdint>

#include "terrain/ElevationSpans.h"

namespace varn {

class Project;
class TinStore;

class LevelCandidates {
 public:
  LevelCandidates(const TinStore& tin, const Project& project, double level);

  bool Contains(std::int32_t triangle) const;

 private:
  const TinStore& tin_;
  const Project& project_;
  double level_;
  // The nearest floats at or below and at or above the level.
  ElevationSpan at_;
};

}  // namespace varn
