#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene3d/CoarseSurface.h"
#include "scene3d/TriangleNormals.h"

namespace varn {
namespace {

double Plane(double x, double y) { return 800 + 0.05 * x - 0.02 * y; }

// A regular grid of `cells` x `cells` squares of 2 m, each split in two
// triangles, corners clockwise in plan (south-west, north-west, north-east)
// like the triangle files, elevations on a tilted plane.
std::vector<UxyzRecord> PlaneGrid(int cells) {
  std::vector<UxyzRecord> faces;
  const auto face = [&](std::array<double, 3> x, std::array<double, 3> y) {
    UxyzRecord t{.number = static_cast<std::int32_t>(faces.size() + 1), .x = x, .y = y};
    for (std::size_t k = 0; k < 3; ++k) t.z[k] = Plane(x[k], y[k]);
    faces.push_back(t);
  };
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      const double x = 4000 + 2.0 * i, y = 500000 + 2.0 * j;
      face({x, x + 2, x + 2}, {y, y, y + 2});
      face({x, x + 2, x}, {y, y + 2, y + 2});
    }
  }
  return faces;
}

double PlanArea(const UxyzRecord& t) {
  return std::abs((t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0])) /
         2;
}

TEST(CoarseSurface, ASurfaceWithinTheBudgetIsDrawnAsItIs) {
  const std::vector<UxyzRecord> faces = PlaneGrid(10);  // 200 triangles
  EXPECT_TRUE(CoarseSurface(faces, 200).empty());
  EXPECT_TRUE(CoarseSurface(faces, 1000).empty());
  EXPECT_TRUE(CoarseSurface({}, 10).empty());
}

TEST(CoarseSurface, KeepsTheShapeWithinTheBudgetAndFacingUp) {
  const std::vector<UxyzRecord> faces = PlaneGrid(100);  // 20 000 triangles, 200 m square
  struct Case {
    std::size_t budget;
  };
  for (const Case c : {Case{5000}, Case{2000}, Case{300}}) {
    const std::vector<UxyzRecord> coarse = CoarseSurface(faces, c.budget);
    ASSERT_FALSE(coarse.empty()) << c.budget;
    EXPECT_LE(coarse.size(), c.budget);
    EXPECT_GE(coarse.size(), c.budget / 4) << "not thinned more than needed";
    double area = 0;
    for (const UxyzRecord& t : coarse) {
      EXPECT_GT(TriangleNormal(t)[2], 0) << "faces up, so it is lit and filled";
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_GE(t.x[k], 4000);
        EXPECT_LE(t.x[k], 4200);
        EXPECT_GE(t.y[k], 500000);
        EXPECT_LE(t.y[k], 500200);
        // Means of points on a plane stay on it.
        EXPECT_NEAR(t.z[k], Plane(t.x[k], t.y[k]), 1e-6);
      }
      area += PlanArea(t);
    }
    EXPECT_GT(area, 0.8 * 200 * 200) << c.budget << ": the thinned surface still covers the area";
  }
}

}  // namespace
}  // namespace varn
