#pragma once
// Taking entities out of their tables and putting them back, as undo, redo
// and deletion do. Later records move down (or up) by one, and every point
// reference, survey row and selection entry that counted on an index follows.

#include "model/JournalPayload.h"
#include "model/Project.h"
#include "model/SelectionList.h"

namespace varn {

int EntityCount(const Project& project, EntityKind kind);

// Removes the entity at index (a polyline with its vertex records). Removing
// a point lowers by one every point index above it held by lines, symbols,
// building rows and region vertices; removing a traverse or triangulation
// point does the same for the survey rows that name it by index. The
// selection drops the entity and moves later entries down.
void RemoveEntity(Project& project, SelectionList& selection, EntityKind kind, int index);

// Puts an entity back and returns its index. A point goes to its place in
// number order, so the point table stays searchable by number, and the
// references to points behind it rise by one; anything else goes to index
// `at` when that is a record of its table (the later ones, and the
// selection entries and survey rows that name them, moving up), so that
// undoing a deletion gives back the table as it was, and otherwise becomes
// the last record.
int InsertEntity(Project& project, SelectionList& selection, EntityKind kind,
                 const EntityValue& value, int at = 0);

// Where a point with this number goes among the project's points: after the
// last one whose number is not greater.
int PointInsertPosition(const Project& project, std::int32_t number);

// Overwrites the entity at index with value.
void ReplaceEntity(Project& project, EntityKind kind, int index, const EntityValue& value);

// Where the entity is now: `hint` when the record there is the same entity
// (same id, or same content for rows without an id), else the last match
// searching from the end of the table; 0 when it is gone.
int FindEntity(const Project& project, EntityKind kind, int hint, const EntityValue& value);

// Survey rows ("Rs ler" kind 5, building rows kind 6) share the journal's
// numbering with the entity kinds but are never selected.
inline constexpr EntityKind kRsRowKind = static_cast<EntityKind>(5);
inline constexpr EntityKind kBuildingRowKind = static_cast<EntityKind>(6);

}  // namespace varn
