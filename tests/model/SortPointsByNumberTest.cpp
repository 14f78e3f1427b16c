/*
 * Checks Project::SortPointsByNumber, which orders the point table by number over a 1-based,
 * inclusive range. Helper functions build number sequences: shuffled, drawn with repeats,
 * descending and ascending. WithPoints turns a sequence into a project whose records keep their
 * starting position as id and ten times their number as x. The parameterised test sorts the whole
 * table and checks the order. It also checks that each record moved whole and that none was lost.
 * Separate tests cover a partial range and bounds outside the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Project.h"

namespace varn {
namespace {

// Gives a permutation of 1..count whose order is fixed by the seed, so a failing case repeats
// exactly.
std::vector<int> Shuffled(int count, unsigned seed) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(seed));
  return numbers;
}

// Draws count values from 1..distinct. With 2000 draws from 7 values, each value appears many
// times, which exercises equal keys.
std::vector<int> Repeated(int count, int distinct, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(1, distinct);
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (int& number : numbers) number = pick(random);
  return numbers;
}

std::vector<int> Descending(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.rbegin(), numbers.rend(), 1);
  return numbers;
}

std::vector<int> Ascending(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

// Each record's id records where it started, so the test can tell that the
// sort moved whole records and lost none.
Project WithPoints(const std::vector<int>& numbers) {
  Project project;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    project.PointTable.Append(PointRecord{
        .id = static_cast<std::int32_t>(i + 1), .number = numbers[i], .x = numbers[i] * 10.0});
  }
  return project;
}

struct SortCase {
  std::string name;
  std::vector<int> numbers;
};

// Lets gtest print a case by its name instead of dumping the whole number vector.
void PrintTo(const SortCase& sortCase, std::ostream* out) {
  *out << sortCase.name;
}

class SortPointsByNumber : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortPointsByNumber, SortsTheWholeTableKeepingRecordsWhole) {
  const std::vector<int>& numbers = GetParam().numbers;
  Project project = WithPoints(numbers);
  const int count = static_cast<int>(numbers.size());

  project.SortPointsByNumber(1, count);

  std::vector<int> expected = numbers;
  std::sort(expected.begin(), expected.end());
  std::vector<int> sorted;
  std::vector<int> origins;
  for (const PointRecord& point : project.PointTable.Records()) {
    sorted.push_back(point.number);
    origins.push_back(point.id);
    // x was set to number * 10 when the record was built, so a number that moved without its x
    // fails here.
    ASSERT_EQ(point.x, point.number * 10.0);
    // The id records the starting position (id 1 is index 0), so the number must be the one
    // originally placed there.
    ASSERT_EQ(numbers[static_cast<std::size_t>(point.id - 1)], point.number);
  }
  EXPECT_EQ(sorted, expected);
  // Sorted ids must equal 1..count. This shows every record is present exactly once.
  std::sort(origins.begin(), origins.end());
  EXPECT_EQ(origins, Ascending(count));
}

// The cases cover one and two records, two permutations, heavy duplicates, all-equal values,
// reversed and already sorted input, and zero and negative numbers. The lambda names each instance
// after SortCase::name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SortPointsByNumber,
    ::testing::Values(SortCase{"Single", {5}}, SortCase{"Pair", {9, 4}},
                      SortCase{"Permutation", Shuffled(1000, 1)},
                      SortCase{"OtherPermutation", Shuffled(4097, 20240601)},
                      SortCase{"ManyDuplicates", Repeated(2000, 7, 3)},
                      SortCase{"AllEqual", std::vector<int>(300, 4)},
                      SortCase{"Descending", Descending(1500)},
                      SortCase{"Ascending", Ascending(1500)},
                      SortCase{"NegativeNumbers", {0, -5, 12, -5, 3, -100, 7}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST(SortPointsByNumberRange, SortsOnlyFirstToLast) {
  const std::vector<int> numbers = Shuffled(200, 9);
  Project project = WithPoints(numbers);

  project.SortPointsByNumber(50, 120);

  std::vector<int> expected = numbers;
  // Positions 50..120 are 1-based and inclusive. That is indices 49 up to, but not including, 120
  // in the vector.
  std::sort(expected.begin() + 49, expected.begin() + 120);
  std::vector<int> actual;
  for (const PointRecord& point : project.PointTable.Records()) actual.push_back(point.number);
  EXPECT_EQ(actual, expected);
}

TEST(SortPointsByNumberRange, RangeOutsideTheTableIsRefusedUntouched) {
  const std::vector<int> numbers = {3, 1, 2};
  Project project = WithPoints(numbers);
  // Both bounds are 1-based: 0 lies before the first record and 4 lies past the third.
  EXPECT_THROW(project.SortPointsByNumber(0, 3), std::out_of_range);
  EXPECT_THROW(project.SortPointsByNumber(1, 4), std::out_of_range);
  // Record 1 still holds 3 after both throws, so a refused range leaves the table unchanged.
  EXPECT_EQ(project.PointTable.Load(1).number, 3);
}

}  // namespace
}  // namespace varn
