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

// Deletes the listed points (1-based indices; 0 entries are skipped) in turn.
// Without a fence or selected points the whole call is one undo step;
// otherwise the caller brackets it. A point the TIN stands on is first taken
// out of the TIN (its star triangulated afresh), in the same undo step.
void DeletePoints(Session& session, std::vector<int> points);

// Removes traverse (triangulation) point i with the survey row that names it,
// and the TIN's copy of it with the triangles on it, as for a point.
// With `bracket` and no fence the removal is one undo step.
void DeleteTraversePoint(Session& session, int i, bool bracket);
void DeleteTriangulationPoint(Session& session, int i, bool bracket);

}  // namespace varn
