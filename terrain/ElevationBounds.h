#pragma once

#include <cstdint>

namespace varn {

// Whole-metre bounds of a triangle's vertex elevations, small enough to keep
// one pair per triangle and to let contour tracing skip a triangle without
// touching the point table. The rounding is generous on both sides (a whole
// elevation of 12 gets a lower bound of 11), so the bounds always enclose the
// elevations and a level through a vertex is never skipped.
struct ElevationBounds {
  // Values before any vertex is folded in; any real elevation replaces both.
  static constexpr std::int16_t kNoLower = 32000;
  static constexpr std::int16_t kNoUpper = -32000;

  std::int16_t lower = kNoLower;
  std::int16_t upper = kNoUpper;

  // What folding one elevation needs, worked out once per point so that a
  // large TIN does not round the same elevation for each of its corners.
  struct Corner {
    double z = 0;
    std::int16_t lower = 0;
    std::int16_t upper = 0;
    static Corner Of(double z);
  };

  // A lower bound above z becomes trunc(z) - 1; an upper bound below z
  // becomes z + 0.5 rounded half to even. Results are clamped to 16 bits so
  // that an absurd elevation gives a bound at the end of the range rather
  // than a wrapped one that lies.
  void Fold(double z) { Fold(Corner::Of(z)); }
  void Fold(const Corner& corner) {
    if (lower > corner.z) lower = corner.lower;
    if (upper < corner.z) upper = corner.upper;
  }
};

}  // namespace varn
