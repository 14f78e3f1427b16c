/*
 * Builds the line inquiry text from catalogue pieces: the length to three decimals, the layer
 * number and name, and the numbers of the end points. An out-of-range layer gives an empty name
 * and an out-of-range point index gives 0, so a damaged record still yields a report. The length
 * is 0 when either end is missing.
 */
#include "commands/LineReport.h"

#include <cmath>
#include <optional>

#include "base/Numbers.h"
#include "commands/LinePick.h"
#include "messages/Catalogues.h"
#include "model/Project.h"

namespace varn {
namespace {

// The line stores point-table indices; the report shows each point's own number field instead.
std::int32_t PointNumber(const Project& project, std::int32_t index) {
  if (index < 1 || index > project.PointTable.Count()) return 0;
  return project.PointTable.Load(index).number;
}

std::string LayerName(const Project& project, int layer) {
  if (layer < 1 || layer > project.LayerTable.Count()) return {};
  return project.LayerTable.Load(layer).name;
}

}  // namespace

std::string LineReport(const Project& project, int row) {
  const LineRecord& line = project.LineTable.Load(row);
  double length = 0;
  if (const std::optional<LineEnds> ends = LineEndsOf(project, row)) {
    const double dy = ends->b.y - ends->a.y;
    const double dx = ends->b.x - ends->a.x;
    length = std::sqrt(dy * dy + dx * dx);
  }
  return std::string(CadMessage(Cad::kLength)) + FormatFixed(length, 3) + ")" +
         std::string(CadMessage(Cad::kLayerNumber)) + std::to_string(line.layer) +
         std::string(CadMessage(Cad::kLayerName)) + LayerName(project, line.layer) +
         std::string(CadMessage(Cad::kStartPoint)) +
         std::to_string(PointNumber(project, line.start)) +
         std::string(CadMessage(Cad::kEndPoint)) + std::to_string(PointNumber(project, line.end));
}

}  // namespace varn
