#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/ArithmeticError.h"
#include "base/Real48.h"
#include "terrain/TriangleGeometry.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

struct Corner {
  double x, y, z;
};

// Neighbours found through shared edges, so the fixtures only list vertices.
std::vector<TriangleRecord> Linked(const std::vector<std::array<std::int32_t, 3>>& vertices) {
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> owner;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    for (int k = 0; k < 3; ++k) {
      owner[{vertices[i][k], vertices[i][(k + 1) % 3]}] = static_cast<std::int32_t>(i + 1);
    }
  }
  std::vector<TriangleRecord> triangles;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    TriangleRecord t{.number = static_cast<std::int32_t>(i + 1), .vertex = vertices[i]};
    for (int k = 0; k < 3; ++k) {
      const auto across = owner.find({vertices[i][(k + 1) % 3], vertices[i][k]});
      t.neighbour[k] = across == owner.end() ? TriangleRecord::kOutside : across->second;
    }
    triangles.push_back(t);
  }
  return triangles;
}

// A square grid of points `spacing` apart from (x0, y0), elevations from
// `surface`, each cell cut into two clockwise triangles. Points are numbered
// row by row from 1.
void Grid(TinScene& scene, int size, double x0, double y0, double spacing,
          const std::function<double(double, double)>& surface) {
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      const double x = x0 + spacing * r, y = y0 + spacing * c;
      scene.AddPoint(r * size + c + 1, x, y, surface(x, y));
    }
  }
  std::vector<std::array<std::int32_t, 3>> cells;
  for (int r = 0; r + 1 < size; ++r) {
    for (int c = 0; c + 1 < size; ++c) {
      const std::int32_t a = r * size + c + 1, b = a + 1, d = a + size, e = d + 1;
      cells.push_back({a, d, b});
      cells.push_back({d, e, b});
    }
  }
  scene.WriteTriangles(Linked(cells));
  ASSERT_TRUE(scene.Load().ok);
  ASSERT_TRUE(scene.tin.Validate().empty());
}

void OneTriangle(TinScene& scene, const std::array<Corner, 3>& corners) {
  for (int k = 0; k < 3; ++k) scene.AddPoint(k + 1, corners[k].x, corners[k].y, corners[k].z);
  scene.WriteTriangles(Linked({{1, 2, 3}}));
  ASSERT_TRUE(scene.Load().ok);
}

TEST(InterpolateZ, FollowsATiltedPlaneToTheCentimetre) {
  // z = 100 + 0.5 dx - 0.25 dy is a whole number of centimetres wherever dx
  // and dy are multiples of 0.2 m; the surface must give exactly that, at
  // the vertices and between them, near the origin and at survey
  // coordinates where the plane's terms are large.
  for (const auto& [x0, y0] : {std::pair{0.0, 0.0}, std::pair{4400000.0, 500000.0}}) {
    TinScene scene;
    Grid(scene, 6, x0, y0, 10,
         [&](double x, double y) { return 100 + 0.5 * (x - x0) - 0.25 * (y - y0); });
    for (int i = 0; i <= 250; i += 3) {
      for (int j = 0; j <= 250; j += 7) {
        const double z = InterpolateZ(scene.tin, scene.project, x0 + 0.2 * i, y0 + 0.2 * j);
        const double centimetres = 10000 + 10 * i - 5 * j;
        ASSERT_EQ(z, RoundToReal48(centimetres / 100)) << x0 << ": " << i << ' ' << j;
      }
    }
  }
}

TEST(InterpolateZ, EdgeCases) {
  const std::array<Corner, 3> sloped = {{{0, 0, 100.123456}, {10, 0, 0}, {10, 10, 102}}};
  const std::array<Corner, 3> level = {{{0, 0, 100.125}, {10, 0, 100.125}, {10, 10, 100.125}}};
  const std::array<Corner, 3> levelUp = {{{0, 0, 100.375}, {10, 0, 100.375}, {10, 10, 100.375}}};
  const struct {
    const char* what;
    std::array<Corner, 3> triangle;
    double x, y, z;
  } cases[] = {
      {"within a millimetre of a vertex: its elevation, not rounded", sloped, 0.0009, 0.0005,
       RoundToReal48(100.123456)},
      {"a millimetre away: the plane, rounded", sloped, 0.001, 0.0005, RoundToReal48(100.12)},
      {"at a vertex without elevation: the plane", sloped, 10, 0, 0},
      {"a tie rounds down to even", level, 5, 2, RoundToReal48(100.12)},
      {"a tie rounds up to even", levelUp, 5, 2, RoundToReal48(100.38)},
      {"the vertex snap does not round", level, 0, 0, 100.125},
      {"outside the TIN", sloped, 5, 6, kOutsideZ},
  };
  for (const auto& c : cases) {
    TinScene scene;
    OneTriangle(scene, c.triangle);
    EXPECT_EQ(InterpolateZ(scene.tin, scene.project, c.x, c.y), c.z) << c.what;
  }
}

TEST(InterpolateZ, TriangleWithoutAreaGivesTheHugeValueOfItsStandInDenominator) {
  TinScene scene;
  // Three vertices on the northing 1 line: the plane is vertical. A point
  // 0.00001 m off the line is still inside by the edge tolerance, and the
  // plane's numerator there is 3e-5.
  OneTriangle(scene, {{{1, 0, 0}, {1, 1, 1}, {1, 2, 5}}});
  const double z = InterpolateZ(scene.tin, scene.project, 1.00001, 0.5);
  EXPECT_NEAR(z, 3e20, 1e11);
  EXPECT_EQ(z, RoundToReal48(z));
}

TEST(InterpolateZ, ElevationsBeyondTheSixByteRealAreARangeError) {
  TinScene scene;
  OneTriangle(scene, {{{1, 0, 0}, {1, 1, 1e18}, {1, 2, 5e18}}});
  EXPECT_THROW(InterpolateZ(scene.tin, scene.project, 1.00001, 0.5), ArithmeticError);
}

TEST(WalkStep, ReportsTheLastEdgeWithThePointOutside) {
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  ASSERT_TRUE(scene.Load().ok);
  const struct {
    double x, y;
    WalkStepResult step;
  } cases[] = {
      {5, 2, {0, -1}},         // inside
      {5, 5, {0, -1}},         // on the diagonal shared with triangle 2
      {5, 5.000005, {0, -1}},  // outside by less than the tolerance
      {5, 5.00002, {3, 2}},    // across the diagonal
      {11, -1, {2, -1}},       // outside the west and the north edge
      {-1, 5, {3, 2}},
  };
  for (const auto& c : cases) {
    const WalkStepResult step = WalkStep(scene.tin, scene.project, 1, c.x, c.y);
    EXPECT_EQ(step.edge, c.step.edge) << c.x << ' ' << c.y;
    EXPECT_EQ(step.neighbour, c.step.neighbour) << c.x << ' ' << c.y;
  }
}

TEST(LocateTriangle, WalksToTheTriangleAndRemembersIt) {
  TinScene scene;
  auto triangles = scene.Square();
  triangles[1].number = -2;  // cancelled
  scene.WriteTriangles(triangles);
  ASSERT_TRUE(scene.Load().ok);

  const auto cancelled = LocateTriangle(scene.tin, scene.project, 2, 5);
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(cancelled->number, -2);
  EXPECT_EQ(scene.tin.WalkHint, 2);

  EXPECT_FALSE(LocateTriangle(scene.tin, scene.project, 20, 5));
  EXPECT_EQ(scene.tin.WalkHint, 2);
  EXPECT_EQ(InterpolateZ(scene.tin, scene.project, 20, 5), kOutsideZ);

  EXPECT_EQ(LocateTriangle(scene.tin, scene.project, 8, 1)->number, 1);
  EXPECT_EQ(scene.tin.WalkHint, 1);
}

TEST(LocateTriangle, HoldsTheQueryAsASixByteReal) {
  // A square of 1000 m at survey coordinates, cut along its diagonal. The
  // easting 2e-7 east of the diagonal puts the point 2e-4 m² outside
  // triangle 1 as a double, but a 6-byte real rounds it onto the diagonal.
  TinScene scene;
  const double x0 = 4400000, y0 = 500000;
  scene.AddPoint(10, x0, y0, 100);
  scene.AddPoint(20, x0 + 1000, y0, 101);
  scene.AddPoint(30, x0 + 1000, y0 + 1000, 102);
  scene.AddPoint(40, x0, y0 + 1000, 103);
  scene.WriteTriangles(Linked({{10, 20, 30}, {10, 30, 40}}));
  ASSERT_TRUE(scene.Load().ok);
  const double x = x0 + 500, y = y0 + 500 + 2e-7;
  EXPECT_EQ(WalkStep(scene.tin, scene.project, 1, x, y).edge, 3);
  EXPECT_EQ(LocateTriangle(scene.tin, scene.project, x, y)->number, 1);
}

TEST(LocateTriangle, InconsistentNeighboursEndInAScanWithTheSameAnswer) {
  // Four triangles in a strip from west to east; the point lies in the
  // easternmost. Broken neighbours send the walk back and forth between the
  // first two, or to a triangle that does not exist.
  for (const std::int32_t broken : {1, 99, 0}) {
    TinScene scene;
    scene.AddPoint(10, 0, 0, 100);
    scene.AddPoint(20, 10, 0, 101);
    scene.AddPoint(30, 10, 10, 102);
    scene.AddPoint(40, 0, 10, 103);
    scene.AddPoint(50, 10, 20, 104);
    scene.AddPoint(60, 0, 20, 105);
    scene.WriteTriangles(Linked({{10, 20, 30}, {10, 30, 40}, {40, 30, 50}, {40, 50, 60}}));
    // A load refuses such a file, so the damage comes after it, as a faulty
    // edit would leave it.
    ASSERT_TRUE(scene.Load().ok);
    scene.tin.ReadTriangle(2);
    ASSERT_EQ(scene.tin.CurrentTriangle.neighbour[1], 3);
    scene.tin.CurrentTriangle.neighbour[1] = broken;
    scene.tin.WriteTriangle(2);
    const auto found = LocateTriangle(scene.tin, scene.project, 2, 18);
    ASSERT_TRUE(found) << broken;
    EXPECT_EQ(found->number, 4) << broken;
    EXPECT_EQ(scene.tin.WalkHint, 4);
    EXPECT_FALSE(LocateTriangle(scene.tin, scene.project, 2, 28)) << broken;
  }
}

}  // namespace
}  // namespace varn
