#pragma once
// Deleting entities with their undo entries. Deleting a point takes with it
// every entity that depends on it: the lines that end at it, the symbols on
// it, its building survey rows and the regions it bounds.

#include <vector>

#include "model/SelectionList.h"

namespace varn {

struct Session;

// Records the entity at index as deleted and removes it (a polyline with its
// vertex records); later records and selection entries move down.
void DeleteEntity(Session& session, EntityKind kind, int index);

// While a terrain model is loaded its triangles name their corners by
// point-table position and its own points sit right behind the project's, so
// taking a point out of the table or putting one back would shift the model
// under its triangles. Points then stay where they are.
bool PointTableHeldByTin(const Session& session);
// Tells the user, when the terrain model holds the point table, that no point
// can be deleted; true then.
bool RefusePointDeletion(Session& session);

// Deletes the listed points (1-based indices; 0 entries are skipped) in turn.
// Without a fence or selected points the whole call is one undo step;
// otherwise the caller brackets it. Refused with a message while a terrain
// model holds the point table.
void DeletePoints(Session& session, std::vector<int> points);

// Removes traverse (triangulation) point i with the survey row that names it.
// With `bracket` and no fence the removal is one undo step.
void DeleteTraversePoint(Session& session, int i, bool bracket);
void DeleteTriangulationPoint(Session& session, int i, bool bracket);

}  // namespace varn
