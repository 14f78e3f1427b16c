#pragma once

#include <vector>

#include "model/PointRecord.h"

namespace varn {

class Project;

// Makes `project`, a new project, hold the surveyed points (at least one,
// ascending by number, each number once): serial numbers 1..n on layer 1,
// the default layers and the counters that follow from the points. Its
// limits are those an imported project gets: the plan extents rounded
// outward to whole hundreds of metres, and the elevation range.
void FillSurveyProject(std::vector<PointRecord> points, Project& project);

}  // namespace varn
