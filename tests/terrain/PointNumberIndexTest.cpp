#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "model/Project.h"
#include "terrain/PointNumberIndex.h"

namespace varn {
namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

Project WithNumbers(const std::vector<std::int32_t>& numbers) {
  Project project;
  std::vector<PointRecord> points;
  for (const std::int32_t n : numbers) points.push_back(PointRecord{.id = 1, .number = n});
  project.PointTable.Assign(std::move(points));
  return project;
}

// Wherever the numbers ascend the index must answer exactly as the binary
// search of the point table does, present numbers and absent ones alike.
TEST(PointNumberIndex, AnswersAsTheSearchDoes) {
  const std::vector<std::vector<std::int32_t>> tables = {
      {},
      {7},
      {1, 2, 3, 4, 5, 6, 7, 8},                   // dense
      {10, 20, 30, 40, 41, 42, 100},              // gaps, still direct
      {-5, -4, 0, 3, 9},                          // below zero
      {1, 1000000, 2000000, 50000000},            // sparse
      {kLowest, -1, 0, 1, kHighest},              // the whole range
      {kHighest - 2, kHighest - 1, kHighest},     // at the top
  };
  for (const auto& numbers : tables) {
    Project project = WithNumbers(numbers);
    const auto index = PointNumberIndex::OfAscending(project.PointTable.Slots());
    ASSERT_TRUE(index.has_value());
    std::vector<std::int32_t> asked = {kLowest, kLowest + 1, kHighest, kHighest - 1, 0};
    for (const std::int32_t n : numbers) {
      for (const std::int32_t d : {-1, 0, 1}) {
        if ((d < 0 && n == kLowest) || (d > 0 && n == kHighest)) continue;
        asked.push_back(n + d);
      }
    }
    for (const std::int32_t n : asked) {
      const int searched = project.FindProjectPoint(n);
      EXPECT_EQ(index->SlotOf(n), searched < 0 ? 0 : searched) << "number " << n;
    }
  }
}

// A legacy table out of order, or with a number twice, keeps its search.
TEST(PointNumberIndex, NoneOverNumbersThatDoNotStrictlyAscend) {
  // Some pass the last number before they fall back, or fall below the
  // first, in the dense and in the sparse kind of table.
  for (const auto& numbers : std::vector<std::vector<std::int32_t>>{
           {2, 1}, {1, 3, 3, 4}, {5, 6, 4}, {1, 9, 5}, {3, 1, 2, 5}, {1, 50000000, 2},
           {kHighest, kLowest}, {1, kHighest, 50000000}}) {
    Project project = WithNumbers(numbers);
    EXPECT_FALSE(PointNumberIndex::OfAscending(project.PointTable.Slots()).has_value());
  }
}

}  // namespace
}  // namespace varn
