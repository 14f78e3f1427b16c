#pragma once
// The triangles each level of a run cuts, level after level, in ascending
// order. A triangle counts for a level when its whole-metre bounds hold the
// level, it is not cancelled and its vertices lie on both sides of the level
// (one below, one at or above): exactly the triangles a scan of every
// triangle would start a trace in. Every triangle is looked at once when the
// sweep is made and filed under the first level it counts for; a level then
// costs only the triangles it cuts, however many levels the run has.

#include <cstdint>
#include <optional>
#include <vector>

#include "contours/LevelWindow.h"

namespace varn {

class Project;
class TinStore;

class LevelSweep {
 public:
  // The TIN must not change while the sweep is used.
  LevelSweep(const TinStore& tin, const Project& project, LevelWindow window);

  // The level the next call to Advance serves; nullopt after the last one.
  std::optional<double> NextLevel() const;
  // Moves to the next level: the triangles it cuts into `out` (replaced).
  void Advance(std::vector<std::int32_t>& out);

 private:
  struct Filed {
    std::int32_t triangle = 0;
    std::uint32_t last = 0;  // the last level of the window that cuts it
  };

  LevelWindow window_;
  // The triangles first cut at level k are filed_[starts_[k]] up to
  // filed_[starts_[k + 1]], ascending.
  std::vector<std::uint32_t> starts_;
  std::vector<Filed> filed_;
  std::vector<Filed> cut_;  // those of the current level, ascending
  std::vector<Filed> merged_;
  std::uint32_t next_ = 0;
};

}  // namespace varn
