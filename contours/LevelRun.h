#pragma once
// The level loop of a contour run: every level from the start up to the end
// by the interval, traced on all cores, each core with a tracer of its own,
// and handed to the sink in level order on the calling thread, so what the
// sink makes does not depend on which core traced which level.

#include <vector>

#include "contours/ContourSink.h"
#include "port/Feedback.h"

namespace varn {

class Project;
class TinStore;

struct LevelSeries {
  double start = 0;
  double end = 0;
  double interval = 1;  // above 0

  // How many levels the series has: none when the end lies below the start.
  double Count() const;
};

// A level abandoned after a contour went over kMaxTracePoints; the contours
// handed over before it stay.
struct CutShortLevel {
  double level = 0;
  int points = 0;  // the count that went over the limit
  bool operator==(const CutShortLevel&) const = default;
};

struct LevelRunResult {
  int levels = 0;  // levels whose contours went to the sink
  bool cancelled = false;
  std::vector<CutShortLevel> cutShort;  // in level order
};

// Each level is the one before plus the interval, added up as a loop would,
// so the levels are exactly those of a plain loop; a level the interval can
// no longer move is the last. Before the contours of a level go to the sink
// the feedback shows "Z --> " with the level and the end level, and the share
// of the levels done before it; after them a cancel request ends the run
// there. The gauge is left for the caller to hide. The TIN
// must not change during the run. What the tracing throws (a damaged TIN) is
// thrown again here when the run reaches that level.
LevelRunResult TraceLevels(const TinStore& tin, const Project& project, const LevelSeries& series,
                           ContourSink& sink, Feedback& feedback);

}  // namespace varn
