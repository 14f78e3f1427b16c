/*
 * Keeps the selection as an unordered vector of entries and a count per group, which Add, Remove
 * and Clear keep in step with the vector. Lookups scan the whole vector by kind with either table
 * index or id. The shift methods only rewrite table indices, leaving ids and group counts as they
 * are.
 */
#include "model/SelectionList.h"

#include <algorithm>

namespace varn {

SelectionGroup GroupOf(EntityKind kind) {
  switch (kind) {
    case EntityKind::Point:
      return SelectionGroup::Points;
    case EntityKind::TraversePoint:
      return SelectionGroup::TraversePoints;
    case EntityKind::TriangulationPoint:
      return SelectionGroup::TriangulationPoints;
    case EntityKind::Symbol:
      return SelectionGroup::Symbols;
    case EntityKind::Text:
      return SelectionGroup::Texts;
    case EntityKind::Line:
      return SelectionGroup::Lines;
    case EntityKind::Region:
      return SelectionGroup::Regions;
    case EntityKind::Image:
      return SelectionGroup::Images;
    case EntityKind::StraightLine:
    case EntityKind::Circle:
    case EntityKind::Arc:
    case EntityKind::PolylineSegment:
    case EntityKind::Clothoid:
      return SelectionGroup::Elements;
  }
  // Reached only for a value outside the enumerators, which then counts as an element.
  return SelectionGroup::Elements;
}

void SelectionList::Count(EntityKind kind, int delta) {
  // The group's enumerator is its slot in counts_: Points is 0 and Elements is 8, the last of the
  // nine.
  counts_[static_cast<std::size_t>(GroupOf(kind))] += delta;
}

void SelectionList::Add(SelectionEntry entry) {
  entries_.push_back(entry);
  Count(entry.kind, 1);
}

bool SelectionList::Toggle(SelectionEntry entry) {
  if (Contains(entry.kind, entry.index)) {
    Remove(entry.kind, entry.index);
    return false;
  }
  Add(entry);
  return true;
}

void SelectionList::Remove(EntityKind kind, std::int32_t index) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const SelectionEntry& e) {
    return e.kind == kind && e.index == index;
  });
  if (it == entries_.end()) return;
  // Only the first matching entry goes, with one taken off its group's count; a duplicate appended
  // by Add stays.
  entries_.erase(it);
  Count(kind, -1);
}

void SelectionList::ShiftDownAbove(EntityKind kind, std::int32_t index) {
  // An entry equal to index is left as it is. Example: points 3, 5 and 8 selected and point 5
  // deleted: after Remove(5) and this call the entries read 3 and 7.
  for (SelectionEntry& e : entries_)
    if (e.kind == kind && e.index > index) --e.index;
}

void SelectionList::ShiftUpFrom(EntityKind kind, std::int32_t index) {
  for (SelectionEntry& e : entries_)
    if (e.kind == kind && e.index >= index) ++e.index;
}

void SelectionList::Clear() {
  entries_.clear();
  counts_.fill(0);
}

bool SelectionList::Contains(EntityKind kind, std::int32_t index) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const SelectionEntry& e) { return e.kind == kind && e.index == index; });
}

bool SelectionList::ContainsId(EntityKind kind, std::int32_t id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const SelectionEntry& e) { return e.kind == kind && e.id == id; });
}

int SelectionList::CountOf(SelectionGroup group) const {
  return counts_[static_cast<std::size_t>(group)];
}

}  // namespace varn
