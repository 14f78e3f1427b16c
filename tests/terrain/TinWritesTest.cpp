/*
 * Drives the TIN store's triangle writes against a real triangle file in a scratch folder. The
 * tests cover rewriting one loaded record, appending past the loaded capacity, and writing to a
 * file the user may not write. Each test loads a TinScene and changes triangles through the store.
 * It then compares the bytes on disk with records built by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/terrain/LittleEndianBytes.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

TEST(WriteTriangle, RewritesOneRecordWithPointNumbers) {
  TinScene scene;
  // The south-west point gets the number -10, so the file holds negative point numbers.
  scene.WriteTriangles(scene.Square(-10));
  ASSERT_TRUE(scene.Load().ok);
  const Bytes before = scene.ReadFile(".ucg");
  const PointRecord current{.id = 77, .number = 999, .x = 1, .y = 2, .z = 3};
  // Set before the write so the last checks can show that WriteTriangle leaves it untouched.
  scene.project.CurrentPoint = current;

  scene.tin.ReadTriangle(2);
  scene.tin.CurrentTriangle.number = -2;
  scene.tin.WriteTriangle(2);

  // The first record's 28 bytes must stay as they were, because only record 2 is rewritten.
  Bytes expected(before.begin(), before.begin() + 28);
  const Bytes second = LittleEndianBytes().Int32s({-2, 10, 30, 40, 1, -1, -1}).bytes();
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(scene.ReadFile(".ucg"), expected);  // -10 is written as 10
  // In memory the triangle keeps slots 1, 3 and 4, while the file got point numbers.
  EXPECT_EQ(scene.tin.Triangle(2), Triangle(-2, {1, 3, 4}, {1, -1, -1}));
  EXPECT_EQ(scene.project.CurrentPoint, current);
  EXPECT_TRUE(scene.tin.TinChanged);
  // Only two triangles exist, so 3 is out of range.
  EXPECT_THROW(scene.tin.WriteTriangle(3), std::out_of_range);
}

TEST(AppendTriangle, GrowsByAHundred) {
  TinScene scene;
  scene.Square();
  std::vector<TriangleRecord> triangles;
  for (std::int32_t i = 1; i <= 250; ++i) triangles.push_back(Triangle(i, {10, 20, 30}, {-1, -1, -1}));
  scene.WriteTriangles(triangles);
  ASSERT_TRUE(scene.Load().ok);
  // Loading 250 records sets the capacity to exactly that count.
  EXPECT_EQ(scene.tin.TriangleCapacity(), 250);

  // One past capacity grows it by a hundred, 250 to 350, and the next append fits without growing.
  scene.tin.AppendTriangle(Triangle(251, {1, 3, 4}, {-1, -1, -1}));
  EXPECT_EQ(scene.tin.TriangleCount(), 251);
  EXPECT_EQ(scene.tin.TriangleCapacity(), 350);
  scene.tin.AppendTriangle(Triangle(252, {1, 3, 4}, {-1, -1, -1}));
  EXPECT_EQ(scene.tin.TriangleCapacity(), 350);

  const Bytes bytes = scene.ReadFile(".ucg");
  ASSERT_EQ(bytes.size(), 252 * TriangleRecord::kSize);
  EXPECT_EQ(DecodeRecord<TriangleRecord>(ByteView(bytes).subspan(251 * TriangleRecord::kSize)),
            Triangle(252, {10, 30, 40}, {-1, -1, -1}));

  // The store gives appended triangles their bounds and spans from their corners.
  ElevationBounds corners;
  for (const int v : {1, 3, 4}) corners.Fold(scene.project.PointTable.Slot(v).z);
  EXPECT_EQ(scene.tin.TriangleMinZ(1), 99);
  for (const int t : {251, 252}) {
    EXPECT_EQ(scene.tin.TriangleMinZ(t), corners.lower) << t;
    EXPECT_EQ(scene.tin.TriangleMaxZ(t), corners.upper) << t;
  }
  EXPECT_EQ(scene.tin.TriangleSpan(252), scene.tin.TriangleSpan(251));
}

TEST(WriteTriangle, ReadOnlyFileLoadsButRefusesWrites) {
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  namespace fs = std::filesystem;
  // Read-only for owner and group. If an append still opens, permissions do not bind this user, so
  // the test is skipped.
  fs::permissions(scene.Beside(".ucg"), fs::perms::owner_read | fs::perms::group_read);
  if (std::ofstream(scene.Beside(".ucg"), std::ios::app)) {
    GTEST_SKIP() << "this user may write read-only files";
  }
  ASSERT_TRUE(scene.Load().ok);
  scene.tin.ReadTriangle(1);
  try {
    scene.tin.WriteTriangle(1);
    FAIL() << "the write went through";
  } catch (const std::runtime_error& error) {
    // The error must name the triangle file's path.
    EXPECT_NE(std::string(error.what()).find(scene.Beside(".ucg").string()), std::string::npos);
  }
}

}  // namespace
}  // namespace varn
