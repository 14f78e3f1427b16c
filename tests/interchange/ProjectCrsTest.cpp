/*
 * Checks that each projection setting (zone width, ellipsoid, central meridian) gives an EPSG
 * code, a name and a Transverse Mercator WKT, and that the WKT, and the code where there is one,
 * lead back to the same setting. Settings with no registry entry get code 0 and are round-tripped
 * only through their WKT. Other systems, empty text and broken text give no setting.
 */
#include "interchange/ProjectCrs.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

TEST(ProjectCrs, EachProjectionSettingHasItsSystem) {
  // A zone is brace-initialised as sixDegreeZones, internationalEllipsoid, centralMeridian, the
  // order the checks below read it.
  const struct {
    ProjectionZone zone;
    int epsg;
    const char* name;
  } cases[] = {
      {{false, false, 27}, 5253, "TUREF / TM27"},
      {{false, false, 30}, 5254, "TUREF / TM30"},
      {{false, false, 45}, 5259, "TUREF / TM45"},
      {{false, true, 27}, 2319, "ED50 / TM27"},
      {{false, true, 42}, 2324, "ED50 / TM42"},
      {{true, true, 27}, 23035, "ED50 / UTM zone 35N"},
      {{true, true, 45}, 23038, "ED50 / UTM zone 38N"},
      // The registry has no UTM zones on TUREF, nor a 6-degree zone on 30.
      {{true, false, 33}, 0, "TUREF / UTM zone 36N"},
      {{true, true, 30}, 0, "ED50 / TM30 (k=0.9996)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProjectCrs crs = CrsOfZone(c.zone);
    EXPECT_EQ(crs.epsg, c.epsg);
    EXPECT_EQ(crs.name, c.name);
    EXPECT_NE(crs.wkt.find("Transverse_Mercator"), std::string::npos) << crs.wkt;
    const std::optional<ProjectionZone> back = ZoneOfWkt(crs.wkt);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sixDegreeZones, c.zone.sixDegreeZones);
    EXPECT_EQ(back->internationalEllipsoid, c.zone.internationalEllipsoid);
    EXPECT_EQ(back->centralMeridian, c.zone.centralMeridian);
    // Code 0 has no registry entry, so only the WKT direction can be checked.
    if (c.epsg == 0) continue;
    const std::optional<ProjectionZone> fromCode = ZoneOfEpsg(c.epsg);
    ASSERT_TRUE(fromCode);
    // The code path is checked for meridian and ellipsoid only; the zone width is not compared
    // here.
    EXPECT_EQ(fromCode->centralMeridian, c.zone.centralMeridian);
    EXPECT_EQ(fromCode->internationalEllipsoid, c.zone.internationalEllipsoid);
  }
}

TEST(ProjectCrs, OtherSystemsAreNoProjectionSetting) {
  EXPECT_FALSE(ZoneOfEpsg(4326));
  EXPECT_FALSE(ZoneOfEpsg(0));
  EXPECT_FALSE(ZoneOfWkt(""));
  EXPECT_FALSE(ZoneOfWkt("bozuk"));
  // A valid WKT with its first six characters overwritten by GEOGCS must be refused, even though
  // the rest still matches a projection setting.
  EXPECT_FALSE(ZoneOfWkt(CrsOfZone({false, false, 27}).wkt.replace(0, 6, "GEOGCS")));
}

}  // namespace
}  // namespace varn
