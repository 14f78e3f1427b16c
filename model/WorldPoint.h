#pragma once

namespace varn {

// A plan position in metres, easting first as the program shows it.
struct WorldPoint {
  double y = 0;  // easting
  double x = 0;  // northing
  bool operator==(const WorldPoint&) const = default;
};

}  // namespace varn
