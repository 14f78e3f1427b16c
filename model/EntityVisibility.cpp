/*
 * Decides, kind by kind and then record by record, whether an entity shows in the plan view.
 * EntityDrawn first asks KindDrawn whether any display switch draws the kind at all. Only then
 * does it check that the 1-based index lies within the kind's table and, for kinds that follow a
 * layer, that LayerIsOn says the layer is on. The five element kinds each have their own switch
 * but share one table and one layer check. Regions also have to pass RegionKindShown with their
 * own region kind.
 */
#include "model/EntityVisibility.h"

#include "model/LayerSwitch.h"
#include "model/RegionSearch.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Each of the five element kinds has its own draw switch; any other kind that reaches here is
// reported as not drawn.
bool ElementKindDrawn(const ProjectParameters& p, EntityKind kind) {
  switch (kind) {
    case EntityKind::StraightLine:
      return p.Flag(P::kDrawStraightLines);
    case EntityKind::Circle:
      return p.Flag(P::kDrawCircles);
    case EntityKind::Arc:
      return p.Flag(P::kDrawArcs);
    case EntityKind::PolylineSegment:
      return p.Flag(P::kDrawPolylines);
    case EntityKind::Clothoid:
      return p.Flag(P::kDrawClothoids);
    default:
      return false;
  }
}

template <class Table>
bool InTable(const Table& table, int index) {
  // Indexes are 1-based, so 0, negatives and anything past Count() are outside, and EntityDrawn
  // never loads a record that is not there.
  return index >= 1 && index <= table.Count();
}

// A point of any of the three tables: with its number or name drawn it
// follows its layer when the project says so; as a mark alone it is drawn
// whatever its layer.
template <class Table>
bool PointDrawn(const Project& project, const Table& table, int index, bool namesDrawn) {
  if (!InTable(table, index)) return false;
  // Example: numbers on and PointsFollowLayers true means the layer decides; numbers off with only
  // marks or elevations on means the point is drawn whatever its layer. For ordinary points only
  // the numbers switch counts as names here, not elevations.
  return !(namesDrawn && project.PointsFollowLayers()) ||
         LayerIsOn(project, table.Load(index).layer);
}

}  // namespace

bool KindDrawn(const ProjectParameters& p, EntityKind kind) {
  // The mark switch on its own makes all three point kinds drawable.
  const bool marks = p.Flag(P::kDrawPointMarkers);
  switch (kind) {
    case EntityKind::Point:
      return p.Flag(P::kDrawPointNumbers) || p.Flag(P::kDrawElevations) || marks;
    case EntityKind::TraversePoint:
      return p.Flag(P::kDrawTraversePoints) || marks;
    case EntityKind::TriangulationPoint:
      return p.Flag(P::kDrawTriangulationPoints) || marks;
    case EntityKind::Symbol:
      return p.Flag(P::kDrawSymbols);
    case EntityKind::Text:
      return p.Flag(P::kDrawTexts);
    case EntityKind::Line:
      return p.Flag(P::kDrawLines);
    case EntityKind::Image:
      return p.Flag(P::kDrawImages);
    case EntityKind::Region:
      // A region counts as drawable while any one of the four region switches is on; EntityDrawn
      // then narrows this by the record's own region kind.
      return p.Flag(P::kDrawBuildings) || p.Flag(P::kDrawSlopes) || p.Flag(P::kDrawHatching) ||
             p.Flag(P::kDrawParcels);
    default:
      return ElementKindDrawn(p, kind);
  }
}

bool EntityDrawn(const Project& project, EntityKind kind, int index) {
  const ProjectParameters& p = project.Parameters;
  // Checked first, so a kind whose switches are all off answers false without touching its table.
  if (!KindDrawn(p, kind)) return false;
  switch (kind) {
    case EntityKind::Point:
      return PointDrawn(project, project.PointTable, index, p.Flag(P::kDrawPointNumbers));
    case EntityKind::TraversePoint:
      return PointDrawn(project, project.TraverseTable, index, p.Flag(P::kDrawTraversePoints));
    case EntityKind::TriangulationPoint:
      return PointDrawn(project, project.TriangulationTable, index,
                        p.Flag(P::kDrawTriangulationPoints));
    case EntityKind::Symbol:
      return InTable(project.SymbolTable, index) &&
             LayerIsOn(project, project.SymbolTable.Load(index).layer);
    case EntityKind::Text: {
      if (!InTable(project.TextTable, index)) return false;
      const std::optional<TextRecord>& text = project.TextTable.Load(index);
      // Text and region slots load as optionals; an empty slot is never drawn.
      return text && LayerIsOn(project, text->layer);
    }
    case EntityKind::Line:
      return InTable(project.LineTable, index) &&
             LayerIsOn(project, project.LineTable.Load(index).layer);
    case EntityKind::Image:
      // Images are drawn whenever their kind is, with no layer check.
      return InTable(project.ImageTable, index);
    case EntityKind::Region: {
      if (!InTable(project.RegionTable, index)) return false;
      const std::optional<RegionRecord>& region = project.RegionTable.Load(index);
      return region && RegionKindShown(p, region->kind) && LayerIsOn(project, region->layer);
    }
    default:
      // All five element kinds index into the one ElementTable.
      return InTable(project.ElementTable, index) &&
             LayerIsOn(project, project.ElementTable.Load(index).layer);
  }
}

}  // namespace varn
