/*
 * Checks SelectionList: adding and removing entries with Toggle, counts kept per group, lookup by
 * index with Contains and by id with ContainsId, and Clear. It also checks how ShiftDownAbove
 * renumbers the entries of one kind after a record of that kind is removed. Each entry is given as
 * kind, index and id.
 */
#include "model/SelectionList.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

TEST(SelectionList, PickingASelectedEntityAgainUnselectsItAndKeepsCountsPerGroup) {
  SelectionList selection;
  EXPECT_TRUE(selection.Toggle({EntityKind::Point, 4, 40}));
  EXPECT_TRUE(selection.Toggle({EntityKind::Arc, 2, 7}));
  EXPECT_TRUE(selection.Toggle({EntityKind::Circle, 3, 8}));
  EXPECT_EQ(selection.CountOf(SelectionGroup::Elements), 2);
  EXPECT_EQ(selection.CountOf(SelectionGroup::Points), 1);

  // Toggling an entry that is already selected removes it and returns false. The point count drops
  // to 0, while the arc and the circle stay selected.
  EXPECT_FALSE(selection.Toggle({EntityKind::Point, 4, 40}));
  EXPECT_EQ(selection.CountOf(SelectionGroup::Points), 0);
  EXPECT_FALSE(selection.Contains(EntityKind::Point, 4));
  EXPECT_TRUE(selection.ContainsId(EntityKind::Arc, 7));
  EXPECT_EQ(selection.Count(), 2);

  selection.Clear();
  EXPECT_TRUE(selection.Empty());
  EXPECT_EQ(selection.CountOf(SelectionGroup::Elements), 0);
}

TEST(SelectionList, EntriesBehindARemovedEntityMoveDownWithTheirTable) {
  SelectionList selection;
  selection.Add({EntityKind::Point, 3, 30});
  selection.Add({EntityKind::Point, 7, 70});
  selection.Add({EntityKind::Line, 7, 5});
  // Point 7 lies above 5, so it becomes 6. Point 3 is below 5 and stays. The line at index 7 is
  // not touched, because only point entries shift.
  selection.ShiftDownAbove(EntityKind::Point, 5);
  EXPECT_TRUE(selection.Contains(EntityKind::Point, 3));
  EXPECT_TRUE(selection.Contains(EntityKind::Point, 6));
  EXPECT_TRUE(selection.Contains(EntityKind::Line, 7));
}

}  // namespace
}  // namespace varn
