/*
 * Formats the selection as tab-separated text, one line per entry, in the selection's order. Each
 * entry's shape is rebuilt from the project, and entries without a shape are dropped. The kind's
 * name, the number the entity is known by, and the anchor's Y and X to three decimals make up each
 * line.
 */
#include "commands/SelectionListing.h"

#include "base/Numbers.h"
#include "model/SelectionShapes.h"
#include "model/Project.h"

namespace varn {
namespace {

// A kind value outside these cases yields an empty name.
std::string KindName(EntityKind kind) {
  switch (kind) {
    case EntityKind::Point:
      return "Nokta";
    case EntityKind::TraversePoint:
      return "Poligon";
    case EntityKind::TriangulationPoint:
      return "Nirengi";
    case EntityKind::Symbol:
      return "Sembol";
    case EntityKind::Text:
      return "Yazı";
    case EntityKind::Line:
      return "Hat";
    case EntityKind::StraightLine:
      return "Doğru";
    case EntityKind::Circle:
      return "Daire";
    case EntityKind::Arc:
      return "Yay";
    case EntityKind::PolylineSegment:
      return "DiziHat";
    case EntityKind::Region:
      return "Bölge";
    case EntityKind::Image:
      return "Image";
    case EntityKind::Clothoid:
      return "Klotoid";
  }
  return {};
}

// What the surveyor knows the entity by.
std::string NumberOf(const Project& project, const SelectionEntry& e) {
  // Points give their stored point number and traverse or triangulation points their name; every
  // other kind falls back to its id.
  switch (e.kind) {
    case EntityKind::Point:
      return std::to_string(project.PointTable.Load(e.index).number);
    case EntityKind::TraversePoint:
      return project.TraverseTable.Load(e.index).name;
    case EntityKind::TriangulationPoint:
      return project.TriangulationTable.Load(e.index).name;
    default:
      return std::to_string(e.id);
  }
}

}  // namespace

std::string SelectionListing(const Project& project, const SelectionList& selection) {
  // An empty selection, or one whose entities all lack a shape, gives an empty string.
  std::string text;
  for (const SelectionEntry& e : selection.Entries()) {
    const std::optional<EntityShape> shape = ShapeOf(project, e.kind, e.index);
    if (!shape) continue;
    text += KindName(e.kind) + '\t' + NumberOf(project, e) + '\t' +
            FormatFixed(shape->anchor.y, 3) + '\t' + FormatFixed(shape->anchor.x, 3) + "\r\n";
  }
  return text;
}

}  // namespace varn
