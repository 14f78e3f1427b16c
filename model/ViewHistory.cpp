/*
 * Keeps up to ten saved views in a fixed array. PushView drops the oldest by shifting, and
 * PreviousView walks a 1-based cursor back, wrapping from the oldest to the newest.
 */
#include "model/ViewHistory.h"

#include <algorithm>

namespace varn {

SavedView SaveView(const ViewRecord& view) {
  return {view.Scale, view.TextScale, view.ClientWidth, view.ClientHeight,
          view.XMin,  view.YMin,      view.XMax,        view.YMax};
}

void RestoreView(ViewRecord& view, const SavedView& saved) {
  view.Scale = saved.Scale;
  view.TextScale = saved.TextScale;
  view.ClientWidth = saved.ClientWidth;
  view.ClientHeight = saved.ClientHeight;
  view.XMin = saved.XMin;
  view.YMin = saved.YMin;
  view.XMax = saved.XMax;
  view.YMax = saved.YMax;
}

void ViewHistory::PushView(const ViewRecord& view) {
  if (count_ == kCapacity) {
    std::shift_left(entries_.begin(), entries_.end(), 1);
    --count_;
  }
  entries_[count_++] = SaveView(view);
  cursor_ = count_;
}

std::optional<SavedView> ViewHistory::PreviousView() {
  if (count_ == 0) return std::nullopt;
  // With three entries after a push (cursor 3), calls return entries 2, 1, then 3.
  cursor_ = cursor_ <= 1 ? count_ : cursor_ - 1;
  return entries_[cursor_ - 1];
}

void ViewHistory::Clear() {
  count_ = 0;
  cursor_ = 0;
}

}  // namespace varn
