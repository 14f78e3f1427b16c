// The part of the plan that TIN edits changed, gathered as the store makes
// them and handed to whoever shows them.

#include "terrain/TinChanges.h"

#include "model/PointReferences.h"
#include "terrain/TinStore.h"

namespace varn {

void TinStore::NoteCorner(int slot) {
  if (changes_.wholePlan || slot < 1 || slot > project_.PointTable.Capacity()) return;
  const PointRecord& p = project_.PointTable.Slot(slot);
  changes_.area.Add(p.y, p.x);
}

void TinStore::NotePlace(int slot) {
  NoteCorner(slot);
  if (changes_.wholePlan || slot < 1 || slot > project_.PointTable.Capacity()) return;
  const PointRecord& p = project_.PointTable.Slot(slot);
  changes_.labels.Add(p.y, p.x);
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
  for (const std::int32_t v : triangle.vertex) NoteCorner(v);
}

TinChanges TinStore::TakeChanges() {
  // The triangles on changed points were noted as the points changed.
  if (!changedPoints_.empty() && !changes_.wholePlan) {
    changes_.wholePlan = AnySlotReferenced(project_, changedPoints_);
  }
  const TinChanges taken = changes_;
  changes_ = {};
  changedPoints_.clear();
  return taken;
}

}  // namespace varn
