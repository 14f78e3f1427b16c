#pragma once
// Traverse and triangulation points live twice while a TIN is loaded: in
// their own project table, which the project file saves, and as a point-table
// entry after the project's points, which the TIN refers to. Editing one
// must edit the other.

#include <optional>

#include "model/SelectionList.h"

namespace varn {

class Project;
class TinStore;
struct SurveyPointRecord;

// Where a named point's own record lies: its table and row.
struct NamedPointRow {
  EntityKind kind;
  int row;
};

// A point-table entry that stands for a traverse or triangulation point.
bool IsNamedPoint(const TinStore& tin, const Project& project, int index);

// The table and row of a named point's record, or nothing when the entry is
// not named or its record cannot be found.
std::optional<NamedPointRow> NamedPointRowOf(const TinStore& tin, const Project& project,
                                             int index);

// The table record of a named point (traverse numbers up to 299999999,
// triangulation numbers above), or null when the entry is not named or its
// record cannot be found.
SurveyPointRecord* NamedPointRecord(TinStore& tin, Project& project, int index);

// Whether a point may be edited: a named point only when its record exists.
bool EditablePoint(TinStore& tin, Project& project, int index);

// Copies the entry's X, Y and Z into its table record when it is named.
void SyncNamedPoint(TinStore& tin, Project& project, int index);

}  // namespace varn
