#pragma once

#include <cstddef>

namespace varn {

// The view extents and limits a project file keeps: the last view (with the
// elevation range), the culling window and the limits of the full view. X is
// the northing, Y the easting.
struct ProjectLimits {
  double XMin = 0, YMin = 0, ZMin = 0, XMax = 0, YMax = 0, ZMax = 0;
  double ClipXMin = 0, ClipYMin = 0, ClipXMax = 0, ClipYMax = 0;
  double FullXMin = 0, FullYMin = 0, FullXMax = 0, FullYMax = 0;

  static constexpr std::size_t kSize = 14 * 8;
  static void Fields(auto& r, auto& io) {
    io(r.XMin);
    io(r.YMin);
    io(r.ZMin);
    io(r.XMax);
    io(r.YMax);
    io(r.ZMax);
    io(r.ClipXMin);
    io(r.ClipYMin);
    io(r.ClipXMax);
    io(r.ClipYMax);
    io(r.FullXMin);
    io(r.FullYMin);
    io(r.FullXMax);
    io(r.FullYMax);
  }
  bool operator==(const ProjectLimits&) const = default;
};

}  // namespace varn
