/*
 * Turns a cursor position into the coordinate window's lines. It gives the geographic position
 * through GeographicLib's transverse Mercator, the offsets and distance from the clicked
 * reference, two direction conventions, and the total that ClickedDistances keeps. Readout only
 * reads ClickedDistances, so a click must reach it before the readout that should show it.
 */
#include "model/CoordinateReadout.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "model/ProjectParameters.h"

namespace varn {
namespace {

constexpr double kFalseEasting = 500000;

struct Ellipsoid {
  double a;
  double f;
};
constexpr Ellipsoid kInternational1924{6378388, 1 / 297.0};
constexpr Ellipsoid kGrs80{6378137, 1 / 298.257222101};

// An angle brought into [0, full).
double Wrapped(double angle, double full) {
  // fmod keeps the sign of its argument, so -100 grads becomes 300.
  const double wrapped = std::fmod(angle, full);
  return wrapped < 0 ? wrapped + full : wrapped;
}

double Distance(WorldPoint a, WorldPoint b) {
  const double dy = b.y - a.y;
  const double dx = b.x - a.x;
  return std::sqrt(dy * dy + dx * dx);
}

}  // namespace

ProjectionZone ZoneOf(const ProjectParameters& parameters) {
  return {parameters.Flag(ProjectParameters::kSixDegreeZones),
          parameters.Flag(ProjectParameters::kInternationalEllipsoid),
          parameters.raw.Get(ProjectParameters::kCentralMeridian)};
}

GeographicPosition InverseTransverseMercator(const ProjectionZone& zone, double y, double x) {
  const Ellipsoid e = zone.internationalEllipsoid ? kInternational1924 : kGrs80;
  const GeographicLib::TransverseMercator projection(e.a, e.f, zone.sixDegreeZones ? 0.9996 : 1);
  GeographicPosition position;
  // Reverse takes the easting and then the northing, so the false easting is taken off y first; x
  // is used unchanged as the northing.
  projection.Reverse(zone.centralMeridian, y - kFalseEasting, x, position.latitude,
                     position.longitude);
  return position;
}

std::string DegreesMinutesSeconds(double degrees) {
  // Rounded as a whole first, so 59.999999 seconds carry into the minute.
  const double hundredThousandths = RoundHalfEven(std::abs(degrees) * 3600 * 100000);
  const auto total = static_cast<long long>(hundredThousandths);
  const long long wholeSeconds = total / 100000;
  const long long fraction = total % 100000;
  // 39.92° is 143712 seconds, which gives 39 degrees, 143712 / 60 % 60 = 55 minutes, and 12
  // seconds.
  const long long d = wholeSeconds / 3600;
  const long long m = wholeSeconds / 60 % 60;
  const long long s = wholeSeconds % 60;
  // There is no minus sign when the value rounds to zero, so a tiny negative angle prints as
  // 0°0'0.00000.
  const std::string sign = degrees < 0 && total != 0 ? "-" : "";
  std::string text =
      sign + std::to_string(d) + "°" + std::to_string(m) + "'" + std::to_string(s) + ".";
  const std::string digits = std::to_string(fraction);
  text += std::string(5 - digits.size(), '0') + digits + "\"";
  return text;
}

double GridBearingGrads(WorldPoint from, WorldPoint to) {
  // The easting difference over the northing difference measures clockwise from north: a point due
  // east gives 100 grads, and one due west gives 300.
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  return Wrapped(angle * 200 / std::numbers::pi, 400);
}

double DirectionDegrees(WorldPoint from, WorldPoint to) {
  // The arguments are swapped compared with the bearing, so due north gives 90 degrees and due
  // east gives 0.
  const double angle = std::atan2(to.x - from.x, to.y - from.y);
  return Wrapped(angle * 180 / std::numbers::pi, 360);
}

void ClickedDistances::Click(WorldPoint at, bool right) {
  // A right click clears the total but still sets the reference, so the next left click measures
  // from it.
  if (right) {
    total_ = 0;
  } else if (hasReference_) {
    total_ += Distance(reference_, at);
  }
  reference_ = at;
  hasReference_ = true;
}

ReadoutLines Readout(const ProjectionZone& zone, WorldPoint cursor, WorldPoint currentPoint,
                     const ClickedDistances& clicks) {
  const GeographicPosition geo = InverseTransverseMercator(zone, cursor.y, cursor.x);
  // Before any click the cursor is its own reference, so dY, dX and dL read zero.
  const WorldPoint reference = clicks.HasReference() ? clicks.Reference() : cursor;
  ReadoutLines lines;
  lines.y = "Y=" + FormatFixed(cursor.y, 3);
  lines.x = "X=" + FormatFixed(cursor.x, 3);
  lines.longitude = "Boy.=" + DegreesMinutesSeconds(geo.longitude);
  lines.latitude = "Enl.=" + DegreesMinutesSeconds(geo.latitude);
  lines.dy = "dY=" + FormatFixed(cursor.y - reference.y, 3);
  lines.dx = "dX=" + FormatFixed(cursor.x - reference.x, 3);
  lines.dl = "dL=" + FormatFixed(Distance(reference, cursor), 3);
  // The bearing starts from the current point, not from the clicked reference.
  lines.bearing = "Semt=" + FormatFixed(GridBearingGrads(currentPoint, cursor), 4) + " Gra";
  lines.direction = "A=" + FormatFixed(DirectionDegrees(reference, cursor), 4) + " Deg";
  lines.total = "L=" + FormatFixed(clicks.Total(), 3);
  return lines;
}

}  // namespace varn
