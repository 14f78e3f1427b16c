/*
 * Checks ViewHistory and SaveView/RestoreView. ViewHistory keeps at most ten saved views, which
 * PreviousView walks backwards, wrapping to the newest. SaveView/RestoreView carry scale, client
 * size and extents from one view into another.
 */
#include "model/ViewHistory.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

ViewRecord ViewAt(double yMin) {
  ViewRecord view;
  view.YMin = yMin;
  view.Scale = yMin + 1;
  return view;
}

TEST(ViewHistory, StepsBackAndWrapsToTheNewest) {
  ViewHistory history;
  for (const double v : {1.0, 2.0, 3.0}) history.PushView(ViewAt(v));
  // Each zoom saved the view it replaced: V1, V2, V3.
  const double expected[] = {2, 1, 3, 2};
  // Starting from the newest, PreviousView returns V2, then V1, then wraps to V3 and goes on to
  // V2.
  for (const double yMin : expected) {
    const std::optional<SavedView> view = history.PreviousView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->YMin, yMin);
  }
}

TEST(ViewHistory, KeepsTheTenNewest) {
  ViewHistory history;
  // Twelve pushes drop the first two views, leaving 3 to 12 with the cursor on the tenth.
  for (int i = 1; i <= 12; ++i) history.PushView(ViewAt(i));
  EXPECT_EQ(history.HistoryCount(), 10u);
  EXPECT_EQ(history.HistoryCursor(), 10u);
  double oldest = 0;
  for (int i = 0; i < 9; ++i) oldest = history.PreviousView()->YMin;
  // Nine steps back from 12 reach 3, the oldest one kept. The next step wraps to 12.
  EXPECT_EQ(oldest, 3);
  EXPECT_EQ(history.PreviousView()->YMin, 12);
}

TEST(ViewHistory, EmptyGivesNothing) {
  ViewHistory history;
  EXPECT_FALSE(history.PreviousView());
  history.PushView(ViewAt(5));
  history.Clear();
  EXPECT_FALSE(history.PreviousView());
  EXPECT_EQ(history.HistoryCursor(), 0u);
}

TEST(ViewHistory, RestoreCopiesScaleSizeAndExtentsOnly) {
  ViewRecord source = ViewAt(7);
  source.ClientWidth = 640;
  source.XMax = 9;
  source.MouseX = 33;
  ViewRecord target;
  target.MouseX = 5;
  // The target keeps its own MouseX of 5, because the saved view does not carry the mouse
  // position.
  RestoreView(target, SaveView(source));
  EXPECT_EQ(target.YMin, 7);
  EXPECT_EQ(target.XMax, 9);
  EXPECT_EQ(target.Scale, 8);
  EXPECT_EQ(target.ClientWidth, 640);
  EXPECT_EQ(target.MouseX, 5);
}

}  // namespace
}  // namespace varn
