/*
 * Checks the region geometry helpers against outlines drawn through points. PolygonBuffer turns a
 * region's vertex list into closed world coordinates, and PointInPolygon tests a point against a
 * filled buffer. RegionArea and RegionPerimeter measure a stored row. FindRegionAt and
 * FindRegionForPick search rows from a given start for a region containing a point. Both pass over
 * hidden layers and kinds whose draw flag is off, and report the row with its area and perimeter.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "model/PolygonBuffer.h"
#include "model/Project.h"
#include "model/RegionMeasure.h"
#include "model/RegionSearch.h"

namespace varn {
namespace {

using P = ProjectParameters;

// A project whose regions are drawn through points placed for them; layer 1
// is on and layer 2 off.
struct Regions {
  // A negative layer number marks that layer as off, so only layer 1 regions are eligible; every
  // kind starts switched on.
  Regions() {
    project.LayerTable.Assign({LayerRecord{.number = 1}, LayerRecord{.number = -2}});
    Show(true, true, true, true);
  }

  void Show(bool buildings, bool parcels, bool slopes, bool hatching) {
    project.Parameters.SetFlag(P::kDrawBuildings, buildings);
    project.Parameters.SetFlag(P::kDrawParcels, parcels);
    project.Parameters.SetFlag(P::kDrawSlopes, slopes);
    project.Parameters.SetFlag(P::kDrawHatching, hatching);
  }

  // Outline through new points, given as (x northing, y easting) pairs.
  int Add(std::int16_t kind, std::initializer_list<std::pair<double, double>> outline,
          std::int16_t layer = 1, std::int32_t parcelNumber = 0) {
    // Each corner appends a point numbered after the last one and lists that number as a vertex,
    // so regions never share points; a parcel number of 0 leaves a parcel unnumbered.
    RegionRecord region{.layer = layer, .kind = kind};
    region.attributes.Set(RegionRecord::kParcelNumber, parcelNumber);
    for (const auto& [x, y] : outline) {
      const int n = project.PointTable.Count() + 1;
      project.PointTable.Append(PointRecord{.number = n, .x = x, .y = y});
      region.vertices.push_back(n);
    }
    project.RegionTable.Append(region);
    return project.RegionTable.Count();
  }

  int Square(std::int16_t kind, std::int16_t layer = 1, std::int32_t parcelNumber = 0) {
    return Add(kind, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, layer, parcelNumber);
  }

  bool Contains(int row, double x, double y) {
    PolygonBuffer buffer;
    EXPECT_TRUE(buffer.Fill(project, *project.RegionTable.Load(row)));
    return PointInPolygon(buffer, x, y);
  }

  Project project;
  // Passed to the searches, which leave in it the outline of the region they found.
  PolygonBuffer buffer;
};

TEST(PolygonBuffer, HoldsTheOutlineClosedByItsFirstVertex) {
  Regions r;
  const int row = r.Add(RegionRecord::kParcel, {{1, 2}, {3, 4}, {5, 6}});
  PolygonBuffer buffer;
  ASSERT_TRUE(buffer.Fill(r.project, *r.project.RegionTable.Load(row)));
  // Three vertices fill four places, because the first vertex (x 1, y 2) is repeated at the end to
  // close the outline.
  EXPECT_EQ(buffer.Count(), 4);
  EXPECT_EQ(buffer.Vertices().back(), (WorldPoint{.y = 2, .x = 1}));
}

TEST(PolygonBuffer, RefusesRegionsItCannotHold) {
  Regions r;
  PolygonBuffer buffer;
  EXPECT_FALSE(buffer.Fill(r.project, RegionRecord{}));
  r.Square(RegionRecord::kParcel);
  // kCapacity vertices are refused because the closing copy needs one more place; the refused fill
  // leaves the buffer empty. One vertex fewer fills it exactly, each vertex resolving to the
  // square's first point.
  RegionRecord huge{.vertices = std::vector<std::int32_t>(PolygonBuffer::kCapacity, 1)};
  EXPECT_FALSE(buffer.Fill(r.project, huge));
  EXPECT_EQ(buffer.Count(), 0);
  huge.vertices.pop_back();
  EXPECT_TRUE(buffer.Fill(r.project, huge));
  EXPECT_EQ(buffer.Count(), static_cast<int>(PolygonBuffer::kCapacity));
}

TEST(PointInPolygon, EvenOddWithHalfOpenEastings) {
  Regions r;
  // A diamond with its corners on the axes through (5, 5), and a U open to
  // the north whose notch lies between eastings 3 and 7.
  const int diamond = r.Add(RegionRecord::kParcel, {{0, 5}, {5, 10}, {10, 5}, {5, 0}});
  const int u = r.Add(RegionRecord::kParcel,
                      {{0, 0}, {10, 0}, {10, 3}, {4, 3}, {4, 7}, {10, 7}, {10, 10}, {0, 10}});
  // Points in line with corners check that a crossing through a shared vertex is not counted
  // twice; the U gives a concave outline whose notch is enclosed on three sides.
  const struct {
    int row;
    double x, y;
    bool inside;
  } cases[] = {
      {diamond, 5, 5, true},                     // level with the west and east corners
      {diamond, -1, 5, false},                   // south of it on the same easting
      {diamond, 11, 5, false},                   // north of it
      {diamond, 2, 10, false},                   // level with the east corner, outside
      {diamond, 9, 9, false},                    // beside the north-east edge
      {diamond, 5, 2, true},   {u, 2, 5, true},  // the bottom of the U
      {u, 7, 5, false},                          // in the notch
      {u, 7, 1.5, true},                         // in the west arm
      {u, 11, 5, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r.Contains(c.row, c.x, c.y), c.inside) << c.row << ": " << c.x << ' ' << c.y;
  }
}

TEST(RegionMeasure, AreaAndPerimeterOfClosedOutlines) {
  Regions r;
  // Both orientations give 100, so area is taken without sign. The 3-4 triangle has perimeter 4 +
  // 3 + 5 = 12, and the 5-long segment is measured out and back as a closed outline, giving 10.
  const int clockwise = r.Add(RegionRecord::kParcel, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const int anticlockwise = r.Add(RegionRecord::kParcel, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  const int triangle = r.Add(RegionRecord::kParcel, {{0, 0}, {4, 0}, {0, 3}});
  const int single = r.Add(RegionRecord::kParcel, {{7, 7}});
  const int segment = r.Add(RegionRecord::kParcel, {{0, 0}, {3, 4}});
  const struct {
    int row;
    double area, perimeter;
  } cases[] = {
      {clockwise, 100, 40}, {anticlockwise, 100, 40}, {triangle, 6, 12},
      {single, 0, 0},       {segment, 0, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegionArea(r.project, c.row), c.area) << c.row;
    EXPECT_EQ(RegionPerimeter(r.project, c.row), c.perimeter) << c.row;
  }
}

TEST(FindRegionAt, FirstEligibleRegionFromTheStart) {
  Regions r;
  // Rows 1 to 4 are each skipped for a different reason: layer off, kind off, no vertices, freed
  // slot. Row 5 is the first to contain (5, 5), ahead of the building in row 6.
  r.Square(RegionRecord::kParcel, 2);  // layer off
  r.Square(RegionRecord::kSlope);      // slopes switched off below
  r.project.RegionTable.Append(RegionRecord{.layer = 1, .kind = RegionRecord::kParcel});
  r.project.RegionTable.Append(std::nullopt);  // a freed slot
  const int parcel = r.Add(RegionRecord::kParcel, {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
  const int building = r.Square(RegionRecord::kBuilding);
  r.Show(true, true, false, true);

  const auto hit = FindRegionAt(r.project, r.buffer, 1, 5, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->row, parcel);
  EXPECT_EQ(hit->area, 400);
  EXPECT_EQ(hit->perimeter, 80);
  // The buffer holds the four corners plus the closing one.
  EXPECT_EQ(r.project.CurrentRegion, *r.project.RegionTable.Load(parcel));
  EXPECT_EQ(r.buffer.Count(), 5);  // the outline of the region found

  // Starting one past a hit continues the search, so repeated calls walk overlapping regions in
  // row order.
  EXPECT_EQ(FindRegionAt(r.project, r.buffer, parcel + 1, 5, 5)->row, building);
  EXPECT_FALSE(FindRegionAt(r.project, r.buffer, 1, 30, 30));
  EXPECT_FALSE(FindRegionAt(r.project, r.buffer, building + 1, 5, 5));
}

TEST(FindRegionForPick, WhatLiesOnTopIsFoundFirst) {
  Regions r;
  const int slope = r.Square(RegionRecord::kSlope);
  const int hatched = r.Square(RegionRecord::kHatched);
  const int parcel = r.Add(RegionRecord::kParcel, {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
  const int numbered = r.Square(RegionRecord::kParcel, 1, 17);
  const int building = r.Square(RegionRecord::kBuilding);
  // Sits on the hidden layer 2, so it is never found.
  r.Square(RegionRecord::kBuilding, 2);

  // Kinds are ranked, not taken in row order: the building in row 5 beats the slope in row 1, and
  // a numbered parcel beats slopes, hatching and the unnumbered parcel; switching kinds off in
  // turn exposes the next.
  const struct {
    bool buildings, parcels, slopes, hatching;
    int found;
  } cases[] = {
      {true, true, true, true, building}, {false, true, true, true, numbered},
      {false, false, true, true, slope},  {false, false, false, true, hatched},
      {false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    r.Show(c.buildings, c.parcels, c.slopes, c.hatching);
    const auto hit = FindRegionForPick(r.project, r.buffer, 1, 5, 5);
    EXPECT_EQ(hit ? hit->row : 0, c.found) << c.buildings << c.parcels << c.slopes << c.hatching;
  }
  // An unnumbered parcel is found where no numbered one lies, and the search
  // starts where it is told.
  r.Show(false, true, false, false);
  // At (15, 15) only the 20 by 20 unnumbered parcel applies; at (5, 5) the numbered square, area
  // 100, wins. Past it only buildings remain, and they are switched off.
  EXPECT_EQ(FindRegionForPick(r.project, r.buffer, 1, 15, 15)->row, parcel);
  EXPECT_EQ(FindRegionForPick(r.project, r.buffer, 1, 5, 5)->area, 100);
  EXPECT_EQ(FindRegionForPick(r.project, r.buffer, numbered + 1, 5, 5), std::nullopt);
}

}  // namespace
}  // namespace varn
