/*
 * Checks that an auto-save clock, ticked once per simulated minute, answers true on each multiple
 * of a positive period and never for a zero or negative one.
 */
#include "app/AutoSaveClock.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

TEST(AutoSaveClockTest, AsksEveryPeriodAndNeverWhenOff) {
  const struct {
    int period;
    std::vector<int> due;  // minutes, 1-based, among the first ten
  } cases[] = {{3, {3, 6, 9}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {0, {}}, {-2, {}}};
  for (const auto& c : cases) {
    AutoSaveClock clock;
    std::vector<int> due;
    for (int minute = 1; minute <= 10; ++minute) {
      if (clock.Tick(c.period)) due.push_back(minute);
    }
    EXPECT_EQ(due, c.due) << c.period;
  }
}

}  // namespace
}  // namespace varn
