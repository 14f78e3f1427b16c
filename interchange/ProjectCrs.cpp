/*
 * Maps a project's projection settings to and from coordinate reference systems: 3-degree TM or
 * UTM zones, on GRS80/TUREF or International/ED50, with a central meridian. EpsgOf derives a
 * registry code arithmetically. CrsOfZone builds a GDAL spatial reference from that code, or, when
 * there is none, from the geographic datum with a Transverse Mercator set by hand, and reads the
 * name, WKT, datum and ellipsoid from it. ZoneOfEpsg inverts EpsgOf by searching zones, and
 * ZoneOfWkt recognizes a WKT by its projection parameters. GdalScope is held around the GDAL
 * calls.
 */
#include "interchange/ProjectCrs.h"

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <cmath>

#include "interchange/GdalScope.h"
#include "model/ProjectParameters.h"

namespace varn {
namespace {

constexpr double kFalseEasting = 500000;
constexpr double kUtmScale = 0.9996;
constexpr int kTurefGeographic = 5252;
constexpr int kEd50Geographic = 4230;
constexpr int kTurefTm27 = 5253;
constexpr int kEd50Tm27 = 2319;
constexpr int kEd50Utm = 23000;
constexpr int kLastTmMeridian = 45;
constexpr int kFirstUtmZone = 28;
constexpr int kLastUtmZone = 38;
constexpr double kGrs80SemiMajor = 6378137;
constexpr double kInternationalSemiMajor = 6378388;

// The UTM zone whose central meridian this is, if any.
std::optional<int> UtmZone(int meridian) {
  if ((meridian + 183) % 6 != 0) return std::nullopt;
  return (meridian + 183) / 6;
}

// A TM code is its datum's base plus the number of 3-degree steps above kFirstCentralMeridian, and
// only on that grid up to 45. A UTM code exists only for ED50 zones 28 to 38; meridian 27 gives
// kEd50Utm + 35. Any other zone gets 0.
int EpsgOf(const ProjectionZone& zone) {
  const int m = zone.centralMeridian;
  if (!zone.sixDegreeZones) {
    if (m < kFirstCentralMeridian || m > kLastTmMeridian || (m - kFirstCentralMeridian) % 3) {
      return 0;
    }
    const int step = (m - kFirstCentralMeridian) / 3;
    return (zone.internationalEllipsoid ? kEd50Tm27 : kTurefTm27) + step;
  }
  // The registry has no UTM zones on the TUREF datum.
  const std::optional<int> utm = UtmZone(m);
  if (!zone.internationalEllipsoid || !utm || *utm < kFirstUtmZone || *utm > kLastUtmZone) {
    return 0;
  }
  return kEd50Utm + *utm;
}

// Examples: "TUREF / TM30", and "ED50 / UTM zone 35N" for a six-degree zone on a UTM meridian. A
// six-degree zone off that grid keeps the TM name with its scale added.
std::string NameOf(const ProjectionZone& zone) {
  const std::string datum = zone.internationalEllipsoid ? "ED50" : "TUREF";
  const std::string tm = datum + " / TM" + std::to_string(zone.centralMeridian);
  if (!zone.sixDegreeZones) return tm;
  if (const std::optional<int> utm = UtmZone(zone.centralMeridian)) {
    return datum + " / UTM zone " + std::to_string(*utm) + "N";
  }
  return tm + " (k=0.9996)";
}

OGRSpatialReference SpatialReferenceOf(const ProjectionZone& zone, int epsg) {
  OGRSpatialReference srs;
  // When there is no code, or GDAL cannot import it, the system is built from the datum's
  // geographic system with a Transverse Mercator in metres.
  if (epsg != 0 && srs.importFromEPSG(epsg) == OGRERR_NONE) return srs;
  srs.importFromEPSG(zone.internationalEllipsoid ? kEd50Geographic : kTurefGeographic);
  srs.SetProjCS(NameOf(zone).c_str());
  srs.SetTM(0, zone.centralMeridian, zone.sixDegreeZones ? kUtmScale : 1, kFalseEasting, 0);
  srs.SetLinearUnits(SRS_UL_METER, 1);
  return srs;
}

bool Near(double a, double b) {
  // The tolerance is relative to |b| but never below an absolute 1e-6, so values near zero are
  // compared absolutely.
  return std::fabs(a - b) < 1e-6 * std::max(1.0, std::fabs(b));
}

}  // namespace

ProjectCrs CrsOfZone(const ProjectionZone& zone) {
  const GdalScope gdal;
  ProjectCrs crs;
  crs.epsg = EpsgOf(zone);
  const OGRSpatialReference srs = SpatialReferenceOf(zone, crs.epsg);
  // GetName can return null, in which case the computed name is used; the WKT buffer belongs to
  // GDAL and is released with CPLFree.
  crs.name = srs.GetName() ? srs.GetName() : NameOf(zone);
  char* wkt = nullptr;
  srs.exportToWkt(&wkt);
  crs.wkt = wkt ? wkt : "";
  CPLFree(wkt);
  crs.datum = srs.GetAttrValue("DATUM") ? srs.GetAttrValue("DATUM") : "";
  crs.ellipsoid = srs.GetAttrValue("SPHEROID") ? srs.GetAttrValue("SPHEROID") : "";
  return crs;
}

void SetProjectZone(ProjectParameters& parameters, const ProjectionZone& zone) {
  parameters.SetFlag(ProjectParameters::kSixDegreeZones, zone.sixDegreeZones);
  parameters.SetFlag(ProjectParameters::kInternationalEllipsoid, zone.internationalEllipsoid);
  parameters.raw.Set(ProjectParameters::kCentralMeridian,
                     static_cast<std::int16_t>(zone.centralMeridian));
}

std::optional<ProjectionZone> ZoneOfEpsg(int epsg) {
  if (epsg <= 0) return std::nullopt;
  // Tries meridians −177 to 177 in steps of 3 for each of the four combinations and returns the
  // first match. Since EpsgOf yields 0 for anything unregistered and epsg ≤ 0 is refused above, 0
  // never matches.
  for (const bool six : {false, true}) {
    for (const bool international : {false, true}) {
      for (int meridian = -177; meridian <= 177; meridian += 3) {
        const ProjectionZone zone{six, international, meridian};
        if (EpsgOf(zone) == epsg) return zone;
      }
    }
  }
  return std::nullopt;
}

std::optional<ProjectionZone> ZoneOfWkt(const std::string& wkt) {
  const GdalScope gdal;
  OGRSpatialReference srs;
  // Empty, unparsable, unprojected or non-TM systems give no zone.
  if (wkt.empty() || srs.importFromWkt(wkt.c_str()) != OGRERR_NONE || !srs.IsProjected()) {
    return std::nullopt;
  }
  const char* projection = srs.GetAttrValue("PROJECTION");
  if (!projection || std::string(projection) != SRS_PT_TRANSVERSE_MERCATOR) return std::nullopt;
  const double scale = srs.GetProjParm(SRS_PP_SCALE_FACTOR, 1);
  const double meridian = srs.GetProjParm(SRS_PP_CENTRAL_MERIDIAN, 0);
  const double semiMajor = srs.GetSemiMajor();
  // Only false easting 500000, zero false northing and origin latitude, metre units and a
  // whole-degree meridian qualify.
  if (!Near(srs.GetProjParm(SRS_PP_FALSE_EASTING, 0), kFalseEasting) ||
      !Near(srs.GetProjParm(SRS_PP_FALSE_NORTHING, 0), 0) ||
      !Near(srs.GetProjParm(SRS_PP_LATITUDE_OF_ORIGIN, 0), 0) || !Near(srs.GetLinearUnits(), 1) ||
      !Near(meridian, std::round(meridian))) {
    return std::nullopt;
  }
  ProjectionZone zone;
  // The scale factor decides the zone width (1 for 3-degree, 0.9996 for UTM), and the semi-major
  // axis decides the ellipsoid; any other value gives no zone.
  if (Near(scale, 1)) {
    zone.sixDegreeZones = false;
  } else if (Near(scale, kUtmScale)) {
    zone.sixDegreeZones = true;
  } else {
    return std::nullopt;
  }
  if (Near(semiMajor, kGrs80SemiMajor)) {
    zone.internationalEllipsoid = false;
  } else if (Near(semiMajor, kInternationalSemiMajor)) {
    zone.internationalEllipsoid = true;
  } else {
    return std::nullopt;
  }
  zone.centralMeridian = static_cast<int>(std::lround(meridian));
  return zone;
}

}  // namespace varn
