// The part of the plan that TIN edits changed, gathered as the store makes
// them and handed to whoever shows them.

#include "terrain/TinChanges.h"

#include <vector>

#include "model/PointReferences.h"
#include "terrain/TinStore.h"

namespace varn {

void TinStore::NotePlace(int slot) {
  if (changes_.wholePlan || slot < 1 || slot > project_.PointTable.Capacity()) return;
  const PointRecord& p = project_.PointTable.Slot(slot);
  changes_.area.Add(p.y, p.x);
}

void TinStore::NotePoint(int slot) {
  if (changes_.wholePlan) return;
  // Edits nobody shows (a batch job, a long run before its full redraw)
  // keep no more than a full redraw needs.
  constexpr std::size_t kMostPoints = 1 << 16;
  if (changedPoints_.size() == kMostPoints) {
    changes_.wholePlan = true;
    changedPoints_.clear();
    return;
  }
  changedPoints_.push_back(slot);
}

void TinStore::NoteCorners(const TriangleRecord& triangle) {
  for (const std::int32_t v : triangle.vertex) NotePlace(v);
}

TinChanges TinStore::TakeChanges() {
  if (!changedPoints_.empty() && !changes_.wholePlan) {
    changes_.wholePlan = AnySlotReferenced(project_, changedPoints_);
    // A changed point moves or recolours every triangle it is a corner of.
    std::vector<bool> changed(static_cast<std::size_t>(TinPointCount) + 1, false);
    for (const int slot : changedPoints_) {
      if (slot >= 1 && slot <= TinPointCount) changed[static_cast<std::size_t>(slot)] = true;
    }
    const auto isChanged = [&](std::int32_t v) {
      return v >= 1 && v <= TinPointCount && changed[static_cast<std::size_t>(v)];
    };
    for (const TriangleRecord& t : triangles_.Records()) {
      if (isChanged(t.vertex[0]) || isChanged(t.vertex[1]) || isChanged(t.vertex[2])) {
        NoteCorners(t);
      }
    }
  }
  const TinChanges taken = changes_;
  changes_ = {};
  changedPoints_.clear();
  return taken;
}

}  // namespace varn
