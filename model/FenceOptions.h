#pragma once
// What fences and rubber bands pick up: one switch per entity kind, set in
// the fence options dialog. Everything is off when the program starts, so a
// fence selects nothing until the user has chosen kinds.

#include <array>
#include <cstddef>

namespace varn {

// The kinds in the order the fence options dialog lists them.
enum class FenceKind { Point, Traverse, Triangulation, Line, Symbol, Text, Region, Element, Image };

inline constexpr std::size_t kFenceKindCount = 9;

struct FenceOptions {
  std::array<bool, kFenceKindCount> kinds{};
  // Stored with the kinds when the dialog is confirmed: at least one is on.
  bool FenceSelects = false;
  // "Otomatik Seçim": clicks and bands in an idle window select, and a
  // finished fence selects what it holds.
  bool AutomaticSelection = true;

  bool Selects(FenceKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
  void Set(FenceKind kind, bool on) { kinds[static_cast<std::size_t>(kind)] = on; }
  // Takes new kinds and, from them, whether fences select at all.
  void SetKinds(const std::array<bool, kFenceKindCount>& chosen) {
    kinds = chosen;
    FenceSelects = false;
    for (bool on : kinds) FenceSelects = FenceSelects || on;
  }
};

}  // namespace varn
