#pragma once
// The one rule of what the plan view shows. Drawing, picking, fencing,
// selecting and deleting all ask it, so the user acts on exactly what they
// see: with the traverse switch off but point marks on, traverse points are
// drawn as marks, and so a fence takes them and Delete removes them.

#include "model/Project.h"
#include "model/SelectionList.h"

namespace varn {

// Whether the display switches draw anything of this kind: for points, any of
// numbers, elevations and marks; for traverse and triangulation points,
// their own switch or the marks; for regions, any region kind.
bool KindDrawn(const ProjectParameters& parameters, EntityKind kind);

// Whether the entity at `index` (1-based) is drawn: its kind drawn (for a
// region, its own region kind) and its layer on, where its layer decides.
// Images follow no layer; points follow theirs only while their numbers or
// names are drawn and the project says so.
bool EntityDrawn(const Project& project, EntityKind kind, int index);

}  // namespace varn
