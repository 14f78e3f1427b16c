/*
 * Checks ReadBoundaryFile, which reads one vertex per line as a whole number followed by x and y.
 * Also checks SeparateNeighbours, which nudges a vertex whose coordinate nearly equals its
 * predecessor's. Errors come back as message text next to the vertices read so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terrain/BoundaryFile.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

// Pairs are (x, y), stored in the point's y and x fields.
std::vector<WorldPoint> Points(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<WorldPoint> points;
  for (const auto& [x, y] : xy) points.push_back({.y = y, .x = x});
  return points;
}

TEST(BoundaryFile, ReadsOneVertexPerLine) {
  TinScene scene;
  // Blank and whitespace-only lines are skipped, and CR LF and tabs both separate fields. Text
  // after the third field is ignored, and the last line needs no line end.
  scene.WriteText(".snr",
                  "1 4400000.10 500000.20\r\n"
                  "\r\n"
                  "   \t \n"
                  "2\t4400010.5\t500010.25 yol kenarı 3\n"
                  "  3   10  -20");
  const BoundaryFileContents contents = ReadBoundaryFile(scene.Beside(".snr"));
  EXPECT_EQ(contents.error, "");
  EXPECT_EQ(contents.vertices,
            Points({{4400000.10, 500000.20}, {4400010.5, 500010.25}, {10, -20}}));
}

TEST(BoundaryFile, ADamagedLineIsNamedAndWhatCameBeforeItStays) {
  for (const char* damaged : {"2 5", "x 5 5", "2.5 5 5", "2 5,5 6", "2 5 y"}) {
    TinScene scene;
    scene.WriteText(".snr", std::string("1 0 0\n\n") + damaged + "\n3 1 1\n");
    const auto path = scene.Beside(".snr");
    const BoundaryFileContents contents = ReadBoundaryFile(path);
    EXPECT_EQ(contents.error, path.string() + " satır 3 Okunurken bir hata oldu ! ") << damaged;
    EXPECT_EQ(contents.vertices, Points({{0, 0}})) << damaged;
  }
}

TEST(BoundaryFile, AMissingFileIsNamed) {
  TinScene scene;
  const auto path = scene.Beside(".snr");
  const BoundaryFileContents contents = ReadBoundaryFile(path);
  EXPECT_EQ(contents.error, path.string() + " isimli Dosya Bulunamadı !");
  EXPECT_TRUE(contents.vertices.empty());
}

TEST(BoundaryFile, SeparatesNearlyEqualNeighbours) {
  const struct {
    const char* what;
    std::vector<WorldPoint> in, out;
  } cases[] = {
      {"equal northings", Points({{5, 0}, {5, 10}}), Points({{5, 0}, {5.001, 10}})},
      {"equal eastings", Points({{0, 5}, {10, 5}}), Points({{0, 5}, {10, 5.001}})},
      {"both", Points({{1, 1}, {1.0004, 0.9996}}),
       Points({{1, 1}, {1.0004 + 0.001, 0.9996 + 0.001}})},
      {"a millimetre apart stays", Points({{5, 0}, {5.001, 10}}), Points({{5, 0}, {5.001, 10}})},
      {"compared with the moved neighbour", Points({{5, 0}, {5, 10}, {5, 20}}),
       Points({{5, 0}, {5.001, 10}, {5, 20}})},
  };
  // Where a coordinate differs from the previous vertex's by less than 0.001, 0.001 is added to
  // it; 0.0004 is nudged, a full millimetre is not. Each vertex is compared with its neighbour
  // after that one has moved, so the third point stays.
  for (const auto& c : cases) {
    std::vector<WorldPoint> v = c.in;
    SeparateNeighbours(v);
    EXPECT_EQ(v, c.out) << c.what;
  }
}

TEST(BoundaryFile, LoadingATinForgetsTheBoundaryButNotItsSwitch) {
  TinScene scene;
  scene.WriteTriangles(scene.Square());
  // A TIN load empties the boundary's vertices but leaves Sinir false, as set.
  scene.tin.Boundary.Vertices = Points({{1, 2}, {3, 4}});
  scene.tin.Boundary.Sinir = false;
  ASSERT_TRUE(scene.Load().ok);
  EXPECT_EQ(scene.tin.Boundary.VertexCount(), 0);
  EXPECT_FALSE(scene.tin.Boundary.Sinir);
}

}  // namespace
}  // namespace varn
