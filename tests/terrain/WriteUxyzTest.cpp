/*
 * Checks WriteUxyz, which writes one fixed-size record for each triangle into a file beside the
 * project. A record holds the triangle's number, the X, Y and Z of its three vertices and its
 * three neighbours. Cancelled triangles are written too. A write clears TinChanged. An empty TIN
 * writes no file, and an existing file is replaced under the capital letters it already has.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "terrain/UxyzRecord.h"
#include "tests/terrain/LittleEndianBytes.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

TEST(WriteUxyz, EveryTriangleWithItsCoordinatesCancelledOnesIncluded) {
  TinScene scene;
  auto triangles = scene.Square();
  triangles[1].number = -2;
  scene.WriteTriangles(triangles);
  ASSERT_TRUE(scene.Load().ok);
  // Set by hand so that the test can see the write clear it.
  scene.tin.TinChanged = true;
  scene.tin.WriteUxyz(scene.ProjectPath());

  // Each record here is two 32-bit integers, nine doubles and three 32-bit integers, 92 bytes in
  // all. The values are written little-endian: coordinates, not point numbers, and -1 for an edge
  // on the outside.
  const Bytes expected = LittleEndianBytes()
                             .Int32s({1, 1})
                             .Doubles({0, 10, 10})  // X of points 10, 20, 30
                             .Doubles({0, 0, 10})   // Y
                             .Doubles({100, 101, 102})
                             .Int32s({-1, -1, 2})
                             .Int32s({-2, 1})
                             .Doubles({0, 10, 0})  // points 10, 30, 40
                             .Doubles({0, 10, 10})
                             .Doubles({100, 102, 103})
                             .Int32s({1, -1, -1})
                             .bytes();
  EXPECT_EQ(scene.ReadFile(".uxyz"), expected);
  EXPECT_FALSE(scene.tin.TinChanged);
  // Exactly two entries means the write leaves no other file in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scene.folder.Path()), {}), 2)
      << "only the triangle file and the coordinate file";
}

TEST(WriteUxyz, EmptyTinWritesNothing) {
  TinScene scene;
  scene.WriteTriangles({});
  ASSERT_TRUE(scene.Load().ok);
  scene.tin.TinChanged = true;
  scene.tin.WriteUxyz(scene.ProjectPath());
  // With no triangles, no file is created, yet the flag is still cleared.
  EXPECT_FALSE(std::filesystem::exists(scene.Beside(".uxyz")));
  EXPECT_FALSE(scene.tin.TinChanged);
}

TEST(WriteUxyz, ReplacesAnExistingFileUnderItsOwnSpelling) {
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  // The file exists before the load, named with capitals. After the write it holds exactly the two
  // records, and no lower-case twin appears.
  scene.WriteText(".UXYZ", "old");
  ASSERT_TRUE(scene.Load().ok);
  scene.tin.WriteUxyz(scene.ProjectPath());
  EXPECT_EQ(scene.ReadFile(".UXYZ").size(), 2 * UxyzRecord::kSize);
  EXPECT_FALSE(std::filesystem::exists(scene.Beside(".uxyz")));
}

}  // namespace
}  // namespace varn
