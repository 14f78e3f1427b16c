#pragma once
// The coordinate reference system of a project's projection settings, as GIS
// and road-design programs name it: 3-degree Transverse Mercator zones
// (scale 1) or UTM zones (scale 0.9996) with false easting 500 000, on GRS80
// (the TUREF datum) or the International 1924 ellipsoid (ED50).

#include <optional>
#include <string>

#include "model/CoordinateReadout.h"

namespace varn {

struct ProjectCrs {
  // The EPSG code of the system when the registry has one; 0 otherwise.
  int epsg = 0;
  std::string name;
  // OGC WKT 1, for formats that want it.
  std::string wkt;
  std::string datum;
  std::string ellipsoid;
};

ProjectCrs CrsOfZone(const ProjectionZone& zone);

// Makes the project's projection settings those of `zone`.
void SetProjectZone(ProjectParameters& parameters, const ProjectionZone& zone);

// The projection settings an EPSG code stands for, when it is one of the
// systems above.
std::optional<ProjectionZone> ZoneOfEpsg(int epsg);

// The same for a system given as WKT (a raster's), when it is one of them.
std::optional<ProjectionZone> ZoneOfWkt(const std::string& wkt);

}  // namespace varn
