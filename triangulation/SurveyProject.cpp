/*
 * Turns surveyed points into a new project's limits, point table and layer table; the limits go to
 * RoundLegacyLimits before the points are numbered and moved into the table.
 */
#include "triangulation/SurveyProject.h"

#include <algorithm>

#include "model/DefaultLayers.h"
#include "model/Project.h"
#include "projectfile/LegacyImport.h"

namespace varn {

void FillSurveyProject(std::vector<PointRecord> points, Project& project) {
  ProjectLimits& limits = project.Limits;
  limits = ProjectLimits{};
  // Each minmax returns the records that hold the smallest and largest value, so every limit is
  // read from that record's own coordinate.
  const auto [south, north] = std::ranges::minmax(points, {}, &PointRecord::x);
  const auto [west, east] = std::ranges::minmax(points, {}, &PointRecord::y);
  const auto [lowest, highest] = std::ranges::minmax(points, {}, &PointRecord::z);
  limits.XMin = south.x;
  limits.XMax = north.x;
  limits.YMin = west.y;
  limits.YMax = east.y;
  limits.ZMin = lowest.z;
  limits.ZMax = highest.z;
  RoundLegacyLimits(project);

  // Counting from 1, `id` ends at n, which then serves as the entity counter.
  std::int32_t id = 0;
  for (PointRecord& p : points) {
    p.id = ++id;
    p.layer = 1;
  }
  project.SetEntityCounter(id);
  // The points arrive ascending by number, so the last holds the largest.
  project.SetMaxPointNumber(points.back().number);
  project.PointTable.Assign(std::move(points));
  project.LayerTable.Assign(DefaultLayers());
}

}  // namespace varn
