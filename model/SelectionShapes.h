#pragma once
// Where a selectable entity lies on the plan, in one form for the fence
// tests, the pick under the cursor and the highlight of the selection.

#include <optional>
#include <vector>

#include "model/SelectionList.h"
#include "model/WorldPoint.h"

namespace varn {

class Project;

struct EntityShape {
  // The point fences test for entities that stand on one point: a point's
  // position, a text's or symbol's insertion point, the first point of a
  // circle, arc or clothoid element (the centre of circles and arcs).
  WorldPoint anchor;
  // The outline as drawn, through world positions; a single anchor for
  // entities drawn as a mark or a text. Circles and arcs are given as chords.
  std::vector<WorldPoint> path;
  bool closed = false;
};

// The selection kind of element `index`; none for a polyline's vertex
// records, which belong to the header before them.
std::optional<EntityKind> ElementKindOf(const Project& project, int index);

// The shape of the entity of `kind` at 1-based `index`; none when the index
// or a point it refers to lies outside its table, or the record is empty.
std::optional<EntityShape> ShapeOf(const Project& project, EntityKind kind, int index);

// Whether the drawn outline passes within `reach` of the cursor.
bool ShapeTouches(const EntityShape& shape, WorldPoint cursor, double reach);
// Whether the anchor lies strictly inside the pick box of half-width `reach`.
bool AnchorInBox(const EntityShape& shape, WorldPoint cursor, double reach);

// The entity's serial number, as the selection keeps it; 0 when absent.
int EntityId(const Project& project, EntityKind kind, int index);

// Records the polyline whose header is element `header` spans, header
// included; 1 when its vertex count does not fit the table.
int PolylineRecordCount(const Project& project, int header);

}  // namespace varn
