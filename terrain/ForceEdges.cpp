#include "terrain/ForceEdges.h"

#include <algorithm>
#include <cstdlib>

#include "messages/Catalogues.h"
#include "terrain/Corridor.h"
#include "terrain/Retriangulate.h"
#include "terrain/TinStore.h"
#include "terrain/VoidTriangle.h"

namespace varn {
namespace {

bool SameNumber(const TriangleRecord& a, const TriangleRecord& b) {
  return std::abs(a.number) == std::abs(b.number);
}

// A ring entry that is itself in the corridor would be written twice, once
// as it was and once as whatever the front made of its number.
void DropCorridorFromRing(EdgeSwapWork& work) {
  std::erase_if(work.ring, [&](const TriangleRecord& t) {
    return std::ranges::any_of(work.corridor, [&](const auto& c) { return SameNumber(c, t); });
  });
}

// The numbers the front did not take move to the front of the corridor list
// for the next segments, and are voided until one of them takes a number.
void KeepLeftOvers(EdgeSwapWork& work, TinStore& tin, const SwapMessageSink& show) {
  work.corridor.erase(work.corridor.begin(),
                      work.corridor.begin() + static_cast<std::ptrdiff_t>(work.usedCount));
  work.usedCount = 0;
  if (work.corridor.empty()) return;
  show(TerrainMessage(Terrain::kNumbersLeftOver));
  for (TriangleRecord& left : work.corridor) {
    left.number = std::abs(left.number);
    StoreTriangle(tin, VoidTriangle(left.number, left.vertex[0]));
  }
}

}  // namespace

bool ForceEdges(TinStore& tin, const Project& project, std::span<const std::int32_t> chain,
                const SwapMessageSink& show) {
  EdgeSwapWork work;
  for (std::size_t i = 0; i + 1 < chain.size() && !work.error; ++i) {
    const CorridorOutcome outcome =
        CollectCorridor(work, tin, project, chain[i], chain[i + 1], show);
    if (outcome != CorridorOutcome::Collected) continue;
    DropCorridorFromRing(work);
    Retriangulate(work, tin, project, chain[i], chain[i + 1], show);
    if (!work.error) KeepLeftOvers(work, tin, show);
  }
  return !work.error;
}

}  // namespace varn
