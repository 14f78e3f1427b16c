#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "terrain/ControlLines.h"

namespace varn {
namespace {

TEST(ControlLines, FirstLevelIsTheMultipleOfTheIntervalBelow) {
  const struct {
    double lowest, interval, level;
  } cases[] = {
      {103.2, 5, 100},     {103.2, 0.5, 103}, {103.2, 1, 103},   {103.2, 1.5, 102},
      {103.2, 2.5, 102.5}, {-3.7, 1, -4},     {0.3, 0.25, 0.25}, {105, 5, 105},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstControlLevel(c.lowest, c.interval), c.level) << c.lowest << " / " << c.interval;
  }
}

TEST(ControlLines, BandsSkipBlackAndTheTriangleGrey) {
  const struct {
    double level;
    std::int64_t index;
  } cases[] = {
      {100, 1}, {101, 1}, {102, 1}, {103, 2},  {114, 7},  {116, 9}, {128, 15}, {130, 1},
      {132, 2}, {144, 9}, {146, 9}, {158, 15}, {160, 16}, {98, -1}, {99, 1},
  };
  // Bands of 2 m from the TIN's lowest elevation, 100.
  for (const auto& c : cases) {
    EXPECT_EQ(ControlLineBand(c.level, 100, 2), c.index) << c.level;
  }
}

std::vector<double> Levels(const ControlLines& lines) {
  std::vector<double> levels;
  for (const ControlSegment& s : lines.segments) levels.push_back(s.level);
  return levels;
}

TEST(ControlLines, LevelsCrossEdgesAboveTheirLowerEnd) {
  const std::array<ScreenPoint, 3> corners = {{{0, 100}, {0, 0}, {100, 0}}};
  const ControlLineSettings every5{.interval = 5, .lowestElevation = 100, .bandWidth = 1};
  const ControlLineSettings everyHalf{.interval = 0.5, .lowestElevation = 100, .bandWidth = 1};
  const ControlLineSettings everyMetre{.interval = 1, .lowestElevation = 100, .bandWidth = 1};
  const struct {
    std::array<double, 3> z;
    ControlLineSettings settings;
    std::vector<double> levels;
  } cases[] = {
      {{103.2, 107, 112}, every5, {105, 110}},
      {{103.2, 104.1, 105.3}, everyHalf, {103.5, 104, 104.5, 105}},
      // A level equal to a vertex's elevation crosses the edge that vertex
      // tops, not the one it starts.
      {{100, 101, 102}, everyMetre, {101, 102}},
      // The edge from 99.996 to 100.004 is too flat to be crossed.
      {{99.996, 100.004, 101}, everyMetre, {101}},
      {{50, 50, 50}, everyMetre, {}},
  };
  for (const auto& c : cases) {
    const ControlLines lines = ComputeControlLines(corners, c.z, c.settings);
    EXPECT_FALSE(lines.fillInstead);
    EXPECT_EQ(Levels(lines), c.levels) << c.z[0] << ' ' << c.z[1] << ' ' << c.z[2];
  }
}

TEST(ControlLines, SegmentsJoinCrossingsRoundedToWholePixels) {
  // Elevations 100, 101 and 102 at pixels (0, 100), (0, 0) and (100, 0):
  // the level 101 runs from the second corner to the middle of the third
  // edge, 100.5 from the middle of the first edge to a quarter of the third.
  const ControlLines lines =
      ComputeControlLines({{{0, 100}, {0, 0}, {100, 0}}}, {100, 101, 102},
                          {.interval = 0.5, .lowestElevation = 98, .bandWidth = 1});
  ASSERT_EQ(Levels(lines), (std::vector<double>{100.5, 101, 101.5, 102}));
  const ControlSegment& at101 = lines.segments[1];
  EXPECT_EQ(at101.level, 101);
  EXPECT_EQ(at101.from, (ScreenPoint{0, 0}));
  EXPECT_EQ(at101.to, (ScreenPoint{50, 50}));
  EXPECT_EQ(at101.paletteIndex, 3);
  const ControlSegment& at1005 = lines.segments[0];
  EXPECT_EQ(at1005.level, 100.5);
  EXPECT_EQ(at1005.from, (ScreenPoint{0, 50}));
  EXPECT_EQ(at1005.to, (ScreenPoint{25, 75}));
  EXPECT_EQ(at1005.paletteIndex, 2);  // 2.5 bands rounds to 2
}

TEST(ControlLines, AVertexWithoutElevationFillsInstead) {
  const ControlLines lines = ComputeControlLines({}, {0, 10, 20}, {});
  EXPECT_TRUE(lines.fillInstead);
  EXPECT_TRUE(lines.segments.empty());
}

TEST(ControlLines, UnusableIntervalsAndElevationsEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::array<double, 3> z = {1e6, 1e6 + 1, 1e6 + 2};
  for (const double interval : {0.0, -1.0, nan}) {
    EXPECT_TRUE(ComputeControlLines({}, z, {.interval = interval}).segments.empty()) << interval;
  }
  // An interval below the resolution of the levels stops at the first.
  EXPECT_LE(ComputeControlLines({}, z, {.interval = 1e-12}).segments.size(), 1u);
  EXPECT_TRUE(ComputeControlLines({}, {nan, 1, 2}, {}).segments.empty());
}

}  // namespace
}  // namespace varn
