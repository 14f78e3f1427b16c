/*
 * Collects the record counts of a loaded project's tables into the dialog's count structure.
 */
#include "model/EntityCounts.h"

#include "model/Project.h"

namespace varn {

EntityCounts CountEntities(const Project& project) {
  // Each value is a table's record count, so a polyline adds its header and every vertex record to
  // the elements.
  return {.points = project.PointTable.Count(),
          .traversePoints = project.TraverseTable.Count(),
          .triangulationPoints = project.TriangulationTable.Count(),
          .lines = project.LineTable.Count(),
          .texts = project.TextTable.Count(),
          .elements = project.ElementTable.Count(),
          .regions = project.RegionTable.Count(),
          .symbols = project.SymbolTable.Count()};
}

}  // namespace varn
