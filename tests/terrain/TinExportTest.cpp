#include <gtest/gtest.h>

#include <string>

#include "base/FileIo.h"
#include "terrain/TinExport.h"
#include "tests/terrain/TinScene.h"

namespace varn {
namespace {

std::string Text(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Survey coordinates of seven whole digits fill their ten places and run into
// the field before them; an elevation of five whole digits takes eight of
// its seven; halves and values just below them round as the binary value
// says; a negative value that rounds to zero keeps its sign.
struct ExportScene : TinScene {
  ExportScene() {
    AddPoint(1, 4512345.678, 512345.674, 1234.567);
    AddPoint(2, 4512355.5, 512345.0, 12345.6);
    AddPoint(3, 4512355.5, 512355.125, -3.455);
    AddPoint(4, 4512345.0, 512355.0, -0.001);
    AddPoint(5, -12.3, 7.0, 2.675);
    WriteTriangles({Triangle(1, {1, 2, 3}, {-1, -1, 2}), Triangle(-2, {1, 3, 4}, {1, -1, 3}),
                    Triangle(3, {5, 4, 3}, {-1, 2, -1})});
    EXPECT_TRUE(Load().ok);
  }
};

constexpr const char* kFirst =
    "t4512345.68  512345.67 1234.574512355.50  512345.00 12345.604512355.50  512355.12   -3.46\r\n";
constexpr const char* kCancelled =
    "t4512345.68  512345.67 1234.574512355.50  512355.12   -3.464512345.00  512355.00   -0.00\r\n";
constexpr const char* kLast =
    "t    -12.30       7.00    2.674512345.00  512355.00   -0.004512355.50  512355.12   -3.46\r\n";

TEST(TinExport, FixedWidthLinesInTriangleOrder) {
  ExportScene scene;
  EXPECT_EQ(Text(TinText(scene.tin, scene.project, false)), std::string(kFirst) + kLast);
  EXPECT_EQ(Text(TinText(scene.tin, scene.project, true)),
            std::string(kFirst) + kCancelled + kLast);
}

TEST(TinExport, EmptyTinGivesAnEmptyFile) {
  TinScene scene;
  scene.Square();
  scene.WriteTriangles({});
  ASSERT_TRUE(scene.Load().ok);
  const auto path = scene.Beside(".tin");
  EXPECT_EQ(WriteTinText(path, scene.tin, scene.project, true), "");
  EXPECT_TRUE(ReadWholeFile(path).empty());
}

TEST(TinExport, WritesTheFileOrSaysWhyNot) {
  ExportScene scene;
  const auto path = scene.Beside(".tin");
  EXPECT_EQ(WriteTinText(path, scene.tin, scene.project, false), "");
  EXPECT_EQ(Text(ReadWholeFile(path)), std::string(kFirst) + kLast);

  const auto nowhere = scene.folder / "yok" / "arazi.tin";
  EXPECT_EQ(WriteTinText(nowhere, scene.tin, scene.project, false),
            nowhere.string() + " Kaydedilirken bir hata oldu ! ");
}

}  // namespace
}  // namespace varn
