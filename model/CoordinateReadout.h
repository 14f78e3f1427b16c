#pragma once
// What the coordinate window ("Koors") reads off a cursor position: the
// geographic position by the inverse Transverse Mercator of the project's
// zone, distances and directions from the last clicked point, and the
// running total of clicked distances.

#include <string>

#include "model/WorldPoint.h"

namespace varn {

struct ProjectParameters;

// The projection the project's parameters choose: 3-degree zones (scale 1)
// or 6-degree UTM zones (scale 0.9996); the International 1924 ellipsoid or
// GRS80; the central meridian in degrees. False easting 500000, no false
// northing, no datum shift.
struct ProjectionZone {
  bool sixDegreeZones = false;
  bool internationalEllipsoid = true;
  int centralMeridian = 27;
};
ProjectionZone ZoneOf(const ProjectParameters& parameters);

struct GeographicPosition {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
};
// (y, x) = (easting, northing) in metres.
GeographicPosition InverseTransverseMercator(const ProjectionZone& zone, double y, double x);

// Degrees, minutes and seconds: 39°55'12.34567" (seconds to 5 decimals).
std::string DegreesMinutesSeconds(double degrees);

// Grid bearing from `from` to `to`, clockwise from grid north, 0..400 grads.
double GridBearingGrads(WorldPoint from, WorldPoint to);
// Direction from `from` to `to`, counter-clockwise from the easting axis,
// 0..360 degrees, as the drawing's angles run.
double DirectionDegrees(WorldPoint from, WorldPoint to);

// The reference point and the running total of clicked distances.
class ClickedDistances {
 public:
  // A left click adds the distance from the previous reference point (if
  // any) and becomes the reference; a right click starts the total afresh.
  void Click(WorldPoint at, bool right);
  void ResetTotal() { total_ = 0; }
  double Total() const { return total_; }
  bool HasReference() const { return hasReference_; }
  WorldPoint Reference() const { return reference_; }

 private:
  WorldPoint reference_{};
  bool hasReference_ = false;
  double total_ = 0;
};

// The lines the window shows for a cursor position.
struct ReadoutLines {
  std::string y, x, longitude, latitude, dy, dx, dl, bearing, direction, total;
};
ReadoutLines Readout(const ProjectionZone& zone, WorldPoint cursor, WorldPoint currentPoint,
                     const ClickedDistances& clicks);

}  // namespace varn
