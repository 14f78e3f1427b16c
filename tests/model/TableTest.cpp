/*
 * Checks Table<PointRecord>, a 1-based record store. It keeps a counted part inside a capacity
 * that grows in fixed steps, here 1000. Store may grow the table by one step but never changes the
 * count. Put only writes inside the current capacity. Load and Edit only reach counted records.
 * Clear empties the table but keeps the step. A table filled by Assign has no step and cannot
 * grow.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/PointRecord.h"
#include "model/Table.h"

namespace varn {
namespace {

PointRecord Numbered(int number) {
  return PointRecord{.id = number, .number = number};
}

// Builds a table with a step of 1000 that holds records 1..count, each with id and number equal to
// its position.
Table<PointRecord> FullTable(int count) {
  Table<PointRecord> table(1000);
  for (int i = 1; i <= count; ++i) table.Append(Numbered(i));
  return table;
}

TEST(TableGrowth, StoreJustPastTheCapacityGrowsByOneStepAndKeepsTheRecords) {
  Table<PointRecord> table = FullTable(1000);
  ASSERT_EQ(table.Capacity(), 1000);

  // Slot 1001 is one past the capacity of 1000, so the table grows by one step to 2000.
  table.Store(1001, Numbered(1001));

  EXPECT_EQ(table.Capacity(), 2000);
  EXPECT_EQ(table.Count(), 1000);  // storing does not count
  for (int i = 1; i <= 1000; ++i) ASSERT_EQ(table.Load(i), Numbered(i)) << i;
  // Store only wrote the slot. SetCount must raise the count before Load may read it.
  table.SetCount(1001);
  EXPECT_EQ(table.Load(1001), Numbered(1001));
}

TEST(TableGrowth, AppendGrowsStepByStep) {
  Table<PointRecord> table(1000);
  table.Append(Numbered(1));
  EXPECT_EQ(table.Capacity(), 1000);
  EXPECT_EQ(table.Count(), 1);
}

TEST(TableGrowth, StoreOrPutOutsideTheReachableSlotsIsRefused) {
  Table<PointRecord> table = FullTable(1000);
  EXPECT_THROW(table.Store(1002, Numbered(1)), std::out_of_range);
  EXPECT_THROW(table.Store(0, Numbered(1)), std::out_of_range);
  EXPECT_THROW(table.Put(1001, Numbered(1)), std::out_of_range);
  EXPECT_THROW(table.Put(0, Numbered(1)), std::out_of_range);
  EXPECT_EQ(table.Capacity(), 1000);

  Table<PointRecord> whole;
  // A default table given its records by Assign has no room to grow, so storing or appending just
  // past its two records is refused.
  whole.Assign({Numbered(1), Numbered(2)});
  EXPECT_THROW(whole.Store(3, Numbered(3)), std::out_of_range);
  EXPECT_THROW(whole.Append(Numbered(3)), std::out_of_range);
  EXPECT_EQ(whole.Count(), 2);
}

TEST(TableAccess, LoadOutsideTheCountIsRefusedEvenWithinTheCapacity) {
  Table<PointRecord> table = FullTable(3);
  // Put writes slot 4 inside the capacity, yet Load and Edit still refuse it because the count
  // stays 3.
  table.Put(4, Numbered(4));
  EXPECT_THROW(table.Load(0), std::out_of_range);
  EXPECT_THROW(table.Load(4), std::out_of_range);
  EXPECT_THROW(table.Edit(4), std::out_of_range);
  EXPECT_THROW(table.SetCount(1001), std::out_of_range);
  EXPECT_THROW(table.SetCount(-1), std::out_of_range);
}

TEST(TableAccess, RecordsSpanTheCountedRecordsInOrder) {
  Table<PointRecord> table = FullTable(3);
  table.Edit(2).z = 9;
  ASSERT_EQ(table.Records().size(), 3u);
  EXPECT_EQ(table.Records()[1].z, 9);
  EXPECT_EQ(table.Records()[2], Numbered(3));
}

TEST(TableAccess, ClearReleasesEverythingButTheStep) {
  Table<PointRecord> table = FullTable(5);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  // Clear drops the capacity to 0. The next Store grows it by the kept step, back to 1000.
  EXPECT_EQ(table.Capacity(), 0);
  table.Store(1, Numbered(1));
  EXPECT_EQ(table.Capacity(), 1000);
}

}  // namespace
}  // namespace varn
