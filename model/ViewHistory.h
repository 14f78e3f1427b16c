#pragma once
// The last views a zoom or pan left behind, so that "Önceki Görüntü" can step
// back through them. One history serves all windows of a project; it starts
// empty when a project is opened.

#include <array>
#include <cstddef>
#include <optional>

#include "model/ViewRecord.h"

namespace varn {

// What a history entry keeps of a view: its scale, its client size and its
// four extents; the rest of the record belongs to the window.
struct SavedView {
  double Scale = 1;
  double TextScale = 1;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

SavedView SaveView(const ViewRecord& view);
// Copies the saved values into `view`, leaving its other fields.
void RestoreView(ViewRecord& view, const SavedView& saved);

class ViewHistory {
 public:
  static constexpr std::size_t kCapacity = 10;

  // Appends the view; when full, the oldest entry makes room. The cursor
  // then points at the new entry.
  void PushView(const ViewRecord& view);
  // Steps the cursor back one entry, from the oldest round to the newest,
  // and returns that entry; nullopt when the history is empty.
  std::optional<SavedView> PreviousView();
  void Clear();

  std::size_t HistoryCount() const { return count_; }
  // 1-based position of the entry last saved or restored; 0 when empty.
  std::size_t HistoryCursor() const { return cursor_; }

 private:
  std::array<SavedView, kCapacity> entries_{};
  std::size_t count_ = 0;
  std::size_t cursor_ = 0;
};

}  // namespace varn
