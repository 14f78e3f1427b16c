/*
 * Finds the region that contains a plan point by walking the region table and testing each
 * eligible outline against the caller's buffer. Both public searches go through FirstContaining
 * and, on a hit, through Found, which loads the region into the project and measures its area.
 * FindRegionAt uses one filter, the kind's display switch; FindRegionForPick builds a list of
 * filters and tries them in order, each pass rescanning from the start row.
 */
#include "model/RegionSearch.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "model/LayerSwitch.h"
#include "model/PolygonBuffer.h"
#include "model/Project.h"
#include "model/RegionMeasure.h"

namespace varn {
namespace {

using RegionFilter = std::function<bool(const RegionRecord&)>;
using P = ProjectParameters;

// The first eligible region from `start` on that contains the point; its
// outline stays in the buffer.
std::optional<int> FirstContaining(const Project& project, PolygonBuffer& buffer, int start,
                                   double x, double y, const RegionFilter& accepts) {
  // A start below 1 is raised to 1, so 0 and 1 both search from the first row.
  for (int row = std::max(start, 1); row <= project.RegionTable.Count(); ++row) {
    const std::optional<RegionRecord>& region = project.RegionTable.Load(row);
    if (!region || !LayerIsOn(project, region->layer) || !accepts(*region)) continue;
    // Fill runs before the containment test so that PointInPolygon sees this region's outline; a
    // region that Fill rejects is skipped.
    if (buffer.Fill(project, *region) && PointInPolygon(buffer, x, y)) return row;
  }
  return std::nullopt;
}

RegionHit Found(Project& project, int row) {
  project.LoadRegion(row);
  return RegionHit{.row = row, .area = RegionArea(project, row)};
}

}  // namespace

bool RegionKindShown(const ProjectParameters& parameters, std::int16_t kind) {
  switch (kind) {
    case RegionRecord::kParcel:
      return parameters.Flag(P::kDrawParcels);
    case RegionRecord::kBuilding:
      return parameters.Flag(P::kDrawBuildings);
    case RegionRecord::kSlope:
      return parameters.Flag(P::kDrawSlopes);
    case RegionRecord::kHatched:
      return parameters.Flag(P::kDrawHatching);
    default:
      return false;
  }
}

std::optional<RegionHit> FindRegionAt(Project& project, PolygonBuffer& buffer, int start, double x,
                                      double y) {
  const ProjectParameters& parameters = project.Parameters;
  const auto row = FirstContaining(project, buffer, start, x, y, [&](const RegionRecord& r) {
    return RegionKindShown(parameters, r.kind);
  });
  if (!row) return std::nullopt;
  RegionHit hit = Found(project, *row);
  hit.perimeter = RegionPerimeter(project, *row);
  return hit;
}

std::optional<RegionHit> FindRegionForPick(Project& project, PolygonBuffer& buffer, int start,
                                           double x, double y) {
  const ProjectParameters& parameters = project.Parameters;
  const bool slopes = parameters.Flag(P::kDrawSlopes);
  const bool hatching = parameters.Flag(P::kDrawHatching);
  const auto ofKind = [](std::int16_t kind) {
    return [kind](const RegionRecord& r) { return r.kind == kind; };
  };
  std::vector<RegionFilter> passes;
  if (parameters.Flag(P::kDrawBuildings)) passes.push_back(ofKind(RegionRecord::kBuilding));
  if (parameters.Flag(P::kDrawParcels)) {
    passes.push_back([](const RegionRecord& r) {
      // Parcels with a nonzero parcel number get their own pass before all parcels, so a numbered
      // parcel wins over an unnumbered one that comes earlier in the table.
      return r.kind == RegionRecord::kParcel && r.attributes.Get(RegionRecord::kParcelNumber) != 0;
    });
    passes.push_back(ofKind(RegionRecord::kParcel));
  }
  // One shared pass, so table order decides: a hatched area at row 3 is found before a slope at
  // row 5 that also contains the point.
  if (slopes || hatching) {
    passes.push_back([=](const RegionRecord& r) {
      return (slopes && r.kind == RegionRecord::kSlope) ||
             (hatching && r.kind == RegionRecord::kHatched);
    });
  }
  for (const RegionFilter& pass : passes) {
    if (const auto row = FirstContaining(project, buffer, start, x, y, pass)) {
      return Found(project, *row);
    }
  }
  return std::nullopt;
}

}  // namespace varn
