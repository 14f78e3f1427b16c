#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include <cstring>

#include "base/FileIo.h"
#include "scene3d/TriangleNormals.h"
#include "scene3d/UxyzFile.h"
#include "tests/base/ScratchFolder.h"
#include "tests/terrain/LittleEndianBytes.h"

namespace varn {
namespace {

UxyzRecord Face(std::int32_t number, std::array<double, 3> x, std::array<double, 3> y,
                std::array<double, 3> z) {
  return UxyzRecord{.number = number, .x = x, .y = y, .z = z};
}

// The normal worked out another way: in OpenGL axes (easting, northing,
// elevation) the clockwise-in-plan corners turn the other way, so the upward
// normal is (P3 - P2) x (P2 - P1), normalised.
std::array<double, 3> UpwardNormal(const UxyzRecord& t) {
  const std::array<double, 3> u{t.y[2] - t.y[1], t.x[2] - t.x[1], t.z[2] - t.z[1]};
  const std::array<double, 3> v{t.y[1] - t.y[0], t.x[1] - t.x[0], t.z[1] - t.z[0]};
  std::array<double, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                          u[0] * v[1] - u[1] * v[0]};
  const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& c : n) c = length == 0 ? c : c / length;
  return n;
}

TEST(TriangleNormals, FileHoldsTheUnitNormalOfEveryTriangleInUseInFileOrder) {
  // Clockwise in plan (X north, Y east): south-west, north-west, north-east.
  const std::vector<UxyzRecord> triangles = {
      Face(1, {0, 10, 10}, {0, 0, 10}, {100, 101, 102}),
      Face(-2, {0, 10, 0}, {0, 10, 10}, {100, 102, 103}),  // cancelled: no record
      Face(3, {500.5, 530.25, 512}, {4000.75, 4003, 4031.5}, {812.3, 790.125, 845}),
      Face(4, {0, 0, 0}, {0, 1, 2}, {5, 5, 5}),  // degenerate: the zero vector
  };
  LittleEndianBytes expected;
  for (const UxyzRecord& t : triangles) {
    if (t.number < 1) continue;
    const auto n = UpwardNormal(t);
    expected.Doubles({n[0], n[1], n[2]});
  }
  const Bytes actual = NormalsFileBytes(triangles);
  ASSERT_EQ(actual.size(), 3 * kNormalRecordSize);
  // The two ways of computing round alike for these corners except in the
  // last bits, so compare the values closely and the layout exactly.
  for (std::size_t i = 0; i < actual.size(); i += 8) {
    double a = 0, e = 0;
    std::memcpy(&a, actual.data() + i, 8);
    std::memcpy(&e, expected.bytes().data() + i, 8);
    EXPECT_NEAR(a, e, 1e-15) << "double " << i / 8;
  }
  EXPECT_GT(TriangleNormal(triangles[0])[2], 0.99) << "a clockwise triangle faces up";
  EXPECT_EQ(TriangleNormal(triangles[3]), (Normal3{0, 0, 0}));
}

TEST(TriangleNormals, FormulaOfTheFileOnASlope) {
  // a = P2 - P1 = (10, 0, 1), b = P3 - P2 = (0, 10, 1):
  // (aZ bX - aX bZ, aY bZ - aZ bY, aX bY - aY bX) = (-10, -10, 100).
  const UxyzRecord t = Face(1, {0, 10, 10}, {0, 0, 10}, {100, 101, 102});
  const double length = std::sqrt(10200.0);
  const Bytes expected =
      LittleEndianBytes().Doubles({-10 / length, -10 / length, 100 / length}).bytes();
  EXPECT_EQ(NormalsFileBytes({t}), expected);
}

TEST(TriangleNormals, WrittenBesideTheProjectAndCoordinatesReadBack) {
  ScratchFolder folder;
  const std::filesystem::path project = folder / "arazi.kpd5";
  const std::vector<UxyzRecord> triangles = {Face(1, {0, 10, 10}, {0, 0, 10}, {100, 101, 102})};
  WriteNormalsFile(project, triangles);
  EXPECT_EQ(ReadWholeFile(folder / "arazi.unor"), NormalsFileBytes(triangles));

  Bytes uxyz;
  AppendRecord(triangles[0], uxyz);
  uxyz.push_back(7);  // a record cut short is left out
  WriteFileAtomically(folder / "arazi.UXYZ", uxyz);
  const auto found = FindUxyz(project);
  ASSERT_TRUE(found);
  EXPECT_EQ(ReadUxyz(*found), triangles);
}

}  // namespace
}  // namespace varn
