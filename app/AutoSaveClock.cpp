/*
 * Counts minute ticks, returning true on each periodMinutes-th tick and restarting the count.
 */
#include "app/AutoSaveClock.h"

namespace varn {

bool AutoSaveClock::Tick(int periodMinutes) {
  if (periodMinutes <= 0) return false;
  if (++ticks_ < periodMinutes) return false;
  ticks_ = 0;
  return true;
}

}  // namespace varn
