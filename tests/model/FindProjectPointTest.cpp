/*
 * Tests Project::FindProjectPoint on a point table filled in ascending number order. It returns
 * the 1-based index of the matching record or -1. Hit or miss, it leaves CurrentPoint holding the
 * last record it loaded. The miss cases fix the order of that search: the two end records are
 * loaded first, then middle records are probed until the range is empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Project.h"

namespace varn {
namespace {

// Each record's id is 1000 plus its number, so a test can tell from CurrentPoint.id which record
// was loaded. Records are appended in the order given, and every caller here passes its numbers
// ascending.
void FillPoints(Project& project, const std::vector<int>& numbers) {
  for (const int number : numbers) {
    project.PointTable.Append(PointRecord{.id = 1000 + number, .number = number});
  }
}

TEST(FindProjectPoint, EmptyTableFindsNothing) {
  Project project;
  EXPECT_EQ(project.FindProjectPoint(1), -1);
}

TEST(FindProjectPoint, OnePointTableFindsOnlyThatPoint) {
  Project project;
  FillPoints(project, {42});
  // Neighbours, zero and the negated number all miss a one-record table.
  for (const int other : {41, 43, 0, -42}) EXPECT_EQ(project.FindProjectPoint(other), -1) << other;
  // CurrentPoint is cleared first so the check below proves the hit loaded the record, rather than
  // an earlier value surviving.
  project.CurrentPoint = {};
  EXPECT_EQ(project.FindProjectPoint(42), 1);
  EXPECT_EQ(project.CurrentPoint.number, 42);
}

TEST(FindProjectPoint, HitsLeaveTheFoundPointCurrent) {
  Project project;
  const std::vector<int> numbers = {3, 8, 10, 15, 21, 22, 40, 41, 77};
  FillPoints(project, numbers);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    project.CurrentPoint = {};
    // The index is 1-based: numbers[2], which is 10, must come back as 3.
    EXPECT_EQ(project.FindProjectPoint(numbers[i]), static_cast<int>(i) + 1) << numbers[i];
    EXPECT_EQ(project.CurrentPoint.id, 1000 + numbers[i]);
  }
}

struct MissCase {
  int number;
  int leftCurrent;  // number of the record the search looked at last
};

TEST(FindProjectPoint, MissesLeaveTheLastRecordLookedAt) {
  Project project;
  FillPoints(project, {3, 8, 10, 15, 21, 22, 40, 41, 77});
  // Out of range: the last of the two end records loaded. In between: the
  // last middle record probed (records 5, 7, 8 for 50; 5, 3, 2 for 9).
  const MissCase cases[] = {{2, 77}, {78, 77}, {50, 41}, {9, 8}, {16, 15}, {76, 41}};
  for (const MissCase& c : cases) {
    EXPECT_EQ(project.FindProjectPoint(c.number), -1) << c.number;
    EXPECT_EQ(project.CurrentPoint.number, c.leftCurrent) << c.number;
  }
}

// With two records, both ends are loaded and no middle record lies between them, so a miss ends on
// the second end record, 20.
TEST(FindProjectPoint, BetweenTwoPointsStopsAfterLoadingTheEnds) {
  Project project;
  FillPoints(project, {10, 20});
  EXPECT_EQ(project.FindProjectPoint(15), -1);
  EXPECT_EQ(project.CurrentPoint.number, 20);
}

}  // namespace
}  // namespace varn
