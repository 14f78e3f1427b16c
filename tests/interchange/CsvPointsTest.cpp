/*
 * Tests for reading points from CSV text and for importing a CSV into a new project. Columns are
 * found by their header names, whatever the separator, quoting, decimal mark or letter case.
 * Broken files throw a TriangulationError that names the line at fault. The import must
 * triangulate what it reads, and when it fails it must leave no project behind. The helper Read
 * writes the text into a scratch folder and reads it straight back.
 */
#include "interchange/CsvPoints.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/interchange/InterchangeScene.h"
#include "triangulation/TriangulationError.h"

namespace varn::testing {
namespace {

// Writes in binary mode so the text reaches the reader byte for byte, with no newline translation.
std::vector<PointRecord> Read(const std::string& text, const CsvColumns& columns) {
  ScratchFolder folder;
  std::ofstream(folder / "noktalar.csv", std::ios::binary) << text;
  return ReadCsvPoints(folder / "noktalar.csv", columns);
}

// Each case gives the number, Y, X and Z header names in that order, matched against differently
// arranged headers: "no" finds "NO", and "10,5" under semicolons reads as 10.5.
TEST(CsvPoints, ColumnsAreFoundByTheirHeaderNames) {
  const struct {
    const char* what;
    std::string text;
    CsvColumns columns;
  } cases[] = {
      {"commas, any order and case",
       "kod,z,NO,y,x\nA,10.5,7,500000,4400000\nB,11,9,500010,4400005\n",
       {"no", "Y", "X", "Z"}},
      {"semicolons and decimal commas",
       "Nokta;Doğu;Kuzey;Kot\n7;500000;4400000;10,5\n9;500010;4400005;11\n",
       {"Nokta", "Doğu", "Kuzey", "Kot"}},
      {"quoted tab-separated",
       "\"no\"\t\"y\"\t\"x\"\t\"z\"\n7\t500000\t4400000\t10.5\n9\t500010\t4400005\t11\n",
       {"no", "y", "x", "z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PointRecord> points = Read(c.text, c.columns);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].number, 7);
    EXPECT_EQ(points[0].y, 500000);
    EXPECT_EQ(points[0].x, 4400000);
    EXPECT_EQ(points[0].z, 10.5);
    EXPECT_EQ(points[1].number, 9);
  }
  // With no names given, the x, y and z headers are still found, and the points are numbered by
  // row: the second data row, "4,5,6", becomes point 2 with x 4.
  const std::vector<PointRecord> numbered = Read("x,y,z\n1,2,3\n4,5,6\n", {});
  ASSERT_EQ(numbered.size(), 2u);
  EXPECT_EQ(numbered[1].number, 2);
  EXPECT_EQ(numbered[1].x, 4);
}

TEST(CsvPoints, BadFilesAreNamedWithTheirLine) {
  const struct {
    const char* what;
    std::string text;
    CsvColumns columns;
    const char* message;
  } cases[] = {
      {"missing column", "a,b,c\n1,2,3\n", {}, "\"Y\" sütunu yok"},
      {"not a number", "x,y,z\n1,2,3\n4,beş,6\n", {}, "3. satır: koordinatlar sayı değil"},
      {"number twice", "n,x,y,z\n5,1,2,3\n5,4,5,6\n", {"n"}, "3. satır: 5 numarası 2. satırda"},
      {"bad number", "n,x,y,z\n-5,1,2,3\n", {"n"}, "nokta numarası geçersiz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Read(c.text, c.columns);
      // Reached only when no exception was thrown; an exception of another type escapes and fails
      // the test on its own.
      ADD_FAILURE() << "read";
    } catch (const TriangulationError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The four corners of a 10 m square must give four points and two triangles, and the reopened
// project must pass the TIN's validation with no problems listed.
TEST(CsvPoints, ImportMakesATriangulatedProject) {
  TriangulationScene scene;
  std::ofstream(scene.folder / "n.csv") << "no;y;x;z\n1;0;0;10\n2;10;0;11\n3;10;10;12\n4;0;10;13\n";
  const TriangulationResult result = ImportCsvPoints(scene.folder / "n.csv", scene.ProjectPath(),
                                                     {"no"}, std::nullopt, scene.port);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.points, 4);
  EXPECT_EQ(result.triangles, 2);
  const OpenedProject opened(scene.ProjectPath());
  ASSERT_TRUE(opened.opened);
  EXPECT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});

  // A missing input file must fail before any output is made, so b.kpd5 must not exist afterwards.
  const TriangulationResult missing = ImportCsvPoints(
      scene.folder / "yok.csv", scene.folder / "b.kpd5", {}, std::nullopt, scene.port);
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(std::filesystem::exists(scene.folder / "b.kpd5"));
}

}  // namespace
}  // namespace varn::testing
