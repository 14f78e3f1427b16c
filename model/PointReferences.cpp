/*
 * Decides whether any figure hangs on one of a set of point slots. Valid slots are marked in a
 * table indexed by slot number. Lines, symbols, regions and building rows are then each scanned
 * once, stopping at the first reference found.
 */
#include "model/PointReferences.h"

#include <vector>

#include "base/Binary.h"

namespace varn {

bool AnySlotReferenced(const Project& project, std::span<const int> slots) {
  const int count = project.PointTable.Count();
  // One extra entry lets slot numbers index the table directly; entry 0 stays unused.
  std::vector<bool> marked(static_cast<std::size_t>(count) + 1, false);
  bool any = false;
  for (const int slot : slots) {
    if (slot < 1 || slot > count) continue;
    marked[static_cast<std::size_t>(slot)] = true;
    any = true;
  }
  if (!any) return false;
  const auto named = [&](std::int32_t slot) {
    return slot >= 1 && slot <= count && marked[static_cast<std::size_t>(slot)];
  };
  for (int i = 1; i <= project.LineTable.Count(); ++i) {
    const LineRecord& line = project.LineTable.Load(i);
    if (named(line.start) || named(line.end)) return true;
  }
  for (int i = 1; i <= project.SymbolTable.Count(); ++i) {
    if (named(project.SymbolTable.Load(i).point)) return true;
  }
  for (int i = 1; i <= project.RegionTable.Count(); ++i) {
    const std::optional<RegionRecord>& region = project.RegionTable.Load(i);
    if (!region) continue;
    for (const std::int32_t v : region->vertices) {
      if (named(v)) return true;
    }
  }
  for (int i = 1; i <= project.BuildingRsTable.Count(); ++i) {
    // A building row names its slot in its first four bytes, little-endian.
    if (named(LoadLE<std::int32_t>(project.BuildingRsTable.Load(i).bytes.data()))) return true;
  }
  return false;
}

}  // namespace varn
