/*
 * Checks ReadPointsFile. It reads a text file of points in one of four column orders, separated by
 * blanks, tabs, commas or semicolons. It returns the points together with the line each came from.
 * A refusal is a TriangulationError whose Turkish message names the file, the line number and the
 * line's text. Progress goes to an optional Feedback.
 */
#include "triangulation/PointsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/base/ScratchFolder.h"
#include "triangulation/TriangulationError.h"

namespace varn {
namespace {

struct Expected {
  std::int32_t number;
  double x, y, z;
  std::int32_t line;
};

struct ReadCase {
  const char* name;
  ColumnOrder order;
  // The number given to the first point when the order has no number column. Later points count up
  // from it.
  std::int32_t firstNumber;
  std::string text;
  std::vector<Expected> points;
};

// Records each percent shown and never asks to cancel.
class Progress : public Feedback {
 public:
  void ShowProgress(std::string_view, int percent) override { percents.push_back(percent); }
  void HideProgress() override {}
  bool CancelRequested() override { return false; }
  std::vector<int> percents;
};

// The fixed name lets the refusal tests find the file name in the message.
std::filesystem::path WriteFile(const ScratchFolder& folder, const std::string& text) {
  const auto path = folder / "noktalar.txt";
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The message of the refusal, or "" when the file was read.
std::string Refusal(const std::string& text, ColumnOrder order = ColumnOrder::NXYZ,
                    std::int32_t firstNumber = 1) {
  // Only a TriangulationError counts as a refusal. Any other exception escapes and fails the test.
  ScratchFolder folder;
  try {
    ReadPointsFile(WriteFile(folder, text), order, firstNumber, nullptr);
  } catch (const TriangulationError& error) {
    return error.what();
  }
  return "";
}

TEST(PointsFile, ReadsEveryOrderAndSeparator) {
  using enum ColumnOrder;
  // In the easting-first orders the second value on the line is Y. That is why "7 200.25 100.5 10"
  // gives x = 100.5.
  const std::vector<ReadCase> cases = {
      {"blanks",
       NXYZ,
       1,
       "1 100.5 200.25 10\n2  101\t201 -11.5\n",
       {{1, 100.5, 200.25, 10, 1}, {2, 101, 201, -11.5, 2}}},
      {"commas", NXYZ, 1, "1,100.5,200.25,10\n", {{1, 100.5, 200.25, 10, 1}}},
      {"semicolons with blanks", NXYZ, 1, "1; 100.5 ;200.25 ; +10\n", {{1, 100.5, 200.25, 10, 1}}},
      {"easting first", NYXZ, 1, "7 200.25 100.5 10\n", {{7, 100.5, 200.25, 10, 1}}},
      {"no numbers",
       XYZ,
       1,
       "100.5 200.25 10\n101 201 11\n",
       {{1, 100.5, 200.25, 10, 1}, {2, 101, 201, 11, 2}}},
      {"no numbers from 500",
       XYZ,
       500,
       "100.5,200.25,10\n101,201,11\n",
       {{500, 100.5, 200.25, 10, 1}, {501, 101, 201, 11, 2}}},
      {"easting first, no numbers", YXZ, 1, "200.25;100.5;10\n", {{1, 100.5, 200.25, 10, 1}}},
      {"Windows lines, comments, blanks, a mark, no last line end",
       NXYZ,
       1,
       "\xEF\xBB\xBF# ölçü\r\n\r\n   \r\n3 1 2 3\r\n  # son\r\n4 5 6 7",
       {{3, 1, 2, 3, 4}, {4, 5, 6, 7, 6}}},
      {"numbers in any order", NXYZ, 1, "9 0 0 0\n2 1 1 1\n", {{9, 0, 0, 0, 1}, {2, 1, 1, 1, 2}}},
      {"empty", NXYZ, 1, "", {}},
  };
  // A fresh folder for each case keeps earlier files from affecting later ones.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto read = ReadPointsFile(WriteFile(folder, c.text), c.order, c.firstNumber, nullptr);
    ASSERT_EQ(read.points.size(), c.points.size());
    ASSERT_EQ(read.lines.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ(read.points[i].number, c.points[i].number);
      EXPECT_EQ(read.points[i].x, c.points[i].x);
      EXPECT_EQ(read.points[i].y, c.points[i].y);
      EXPECT_EQ(read.points[i].z, c.points[i].z);
      EXPECT_EQ(read.lines[i], c.points[i].line);
    }
  }
}

TEST(PointsFile, ALineThatIsNotAPointNamesFileLineAndText) {
  struct Case {
    std::string text;
    const char* line;  // what the message quotes
    int lineNumber;
  };
  const std::vector<Case> cases = {
      {"1 100 200\n", "1 100 200", 1},
      {"1 100 200 10\n2 100 abc 10\n", "2 100 abc 10", 2},
      {"1,,100,200\n", "1,,100,200", 1},
      {"1 100 200 10 5\n", "1 100 200 10 5", 1},
      {"1 100 200 10,\n", "1 100 200 10,", 1},
      {",1 100 200 10\n", ",1 100 200 10", 1},
      {"1.5 100 200 10\n", "1.5 100 200 10", 1},
      {"0 100 200 10\n", "0 100 200 10", 1},
      {"200000001 100 200 10\n", "200000001 100 200 10", 1},
      {"1 1e10 200 10\n", "1 1e10 200 10", 1},
      {"1 nan 200 10\n", "1 nan 200 10", 1},
      {"1 100 inf 10\n", "1 100 inf 10", 1},
      {"1 100,5 200 10\n", "1 100,5 200 10", 1},
      {"# başlık\n\n1 100 200 10\r\n2 100 200\r\n", "2 100 200", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string message = Refusal(c.text);
    EXPECT_NE(message.find("noktalar.txt, satır " + std::to_string(c.lineNumber) + " okunamadı"),
              std::string::npos)
        << message;
    // The message ends with the line's text without its line end, so the trailing carriage return
    // of "2 100 200" is not quoted.
    EXPECT_TRUE(message.ends_with(std::string(": ") + c.line)) << message;
  }
}

TEST(PointsFile, TheMessageSaysWhatALineShouldHold) {
  using enum ColumnOrder;
  const std::vector<std::pair<ColumnOrder, std::string>> cases = {
      {NXYZ, "numara X Y Z"}, {NYXZ, "numara Y X Z"}, {XYZ, "X Y Z"}, {YXZ, "Y X Z"}};
  for (const auto& [order, layout] : cases) {
    SCOPED_TRACE(layout);
    // Two fields are too few in every order, so the message always shows the layout it expected.
    EXPECT_NE(Refusal("1 2\n", order).find("(beklenen: " + layout + ")"), std::string::npos);
  }
}

TEST(PointsFile, NumberingStopsAtTheLargestPointNumber) {
  // The first line gets the largest number itself, so the second line would pass it and is
  // refused.
  const std::string message = Refusal("1 2 3\n4 5 6\n", ColumnOrder::XYZ, kLargestPointNumber);
  EXPECT_NE(message.find("satır 2 okunamadı"), std::string::npos) << message;
}

TEST(PointsFile, ARepeatedNumberIsRefusedWithBothLines) {
  const std::string message = Refusal("5 0 0 0\n6 1 0 0\n\n5 2 2 0\n6 3 3 0\n");
  EXPECT_NE(message.find("5 numaralı nokta iki kez var (satır 1 ve satır 4)"), std::string::npos)
      << message;
}

TEST(PointsFile, AMissingFileIsNamed) {
  ScratchFolder folder;
  try {
    ReadPointsFile(folder / "yok.txt", ColumnOrder::NXYZ, 1, nullptr);
    FAIL() << "read a missing file";
  } catch (const TriangulationError& error) {
    EXPECT_NE(std::string(error.what()).find("yok.txt dosyası okunamadı"), std::string::npos);
  }
}

// 200 lines give each tenth from 0 to 100 exactly once, in order.
TEST(PointsFile, ProgressRunsInTenthsUpToTheEnd) {
  ScratchFolder folder;
  std::string text;
  for (int i = 1; i <= 200; ++i) text += std::to_string(i) + " 1 2 3\n";
  Progress progress;
  ReadPointsFile(WriteFile(folder, text), ColumnOrder::NXYZ, 1, &progress);
  EXPECT_EQ(progress.percents, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

}  // namespace
}  // namespace varn
