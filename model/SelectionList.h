#pragma once
// The entities the user has picked one by one or gathered with a fence or a
// rubber band. Commands that act on a set of entities take the selected ones
// of a kind when any are selected, otherwise those inside the fence.

#include <array>
#include <cstdint>
#include <vector>

namespace varn {

// Entity kinds as the selection, the undo journal and the entity tables number them.
enum class EntityKind : std::int16_t {
  Point = 1,
  TraversePoint = 2,
  TriangulationPoint = 3,
  Symbol = 4,
  Text = 7,
  Line = 8,
  StraightLine = 9,
  Circle = 10,
  Arc = 11,
  PolylineSegment = 12,
  Region = 13,
  Image = 14,
  Clothoid = 15,
};

// The groups the selection keeps a count for; every element kind counts as one group.
enum class SelectionGroup {
  Points,
  TraversePoints,
  TriangulationPoints,
  Symbols,
  Texts,
  Lines,
  Regions,
  Images,
  Elements,
};

SelectionGroup GroupOf(EntityKind kind);

struct SelectionEntry {
  EntityKind kind;
  std::int32_t index;  // 1-based position in the entity's table
  std::int32_t id;     // the entity's id, which survives renumbering
};

class SelectionList {
 public:
  // Appends without looking for duplicates: fence and rubber-band selections add blindly.
  void Add(SelectionEntry entry);
  // Adds the entity, or removes it when it is already selected; true when it is now selected.
  bool Toggle(SelectionEntry entry);
  // Removes the entry of this kind at this table index, if any.
  void Remove(EntityKind kind, std::int32_t index);
  // After the entity of this kind at `index` left its table, later ones moved down by one.
  void ShiftDownAbove(EntityKind kind, std::int32_t index);
  // An entity of this kind was put back at `index`; the ones from there on moved up by one.
  void ShiftUpFrom(EntityKind kind, std::int32_t index);
  void Clear();

  bool Contains(EntityKind kind, std::int32_t index) const;
  bool ContainsId(EntityKind kind, std::int32_t id) const;
  bool Empty() const { return entries_.empty(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  int CountOf(SelectionGroup group) const;
  const std::vector<SelectionEntry>& Entries() const { return entries_; }

 private:
  void Count(EntityKind kind, int delta);

  std::vector<SelectionEntry> entries_;
  std::array<int, 9> counts_{};
};

}  // namespace varn
