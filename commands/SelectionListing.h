#pragma once
// The selection as text a surveyor can paste elsewhere: one line per
// selected entity with its kind, its number (point number, survey point
// name, or the entity's id) and the northing and easting it stands on.

#include <string>

namespace varn {

class Project;
class SelectionList;

// Lines "kind<TAB>number<TAB>Y<TAB>X" (coordinates with 3 decimals), CR LF
// ended; entities that no longer exist are left out.
std::string SelectionListing(const Project& project, const SelectionList& selection);

}  // namespace varn
