#pragma once
// What keeps a long redraw responsive: the cancellation check between steps
// and inside loops, the picture shown every so many items, and the step's
// name on the prompt line.

#include <string_view>

#include "graphics/DrawRequest.h"

namespace varn {

// Drawing loops show the picture drawn so far after this many items.
inline constexpr int RefreshInterval = 5000;

// Takes one pending input; true when it was Esc or the right button, which
// ends the loop or skips the step that asked.
inline bool CheckCancel(DrawRequest& request) {
  return request.feedback.CancelRequested();
}

// Shows the picture drawn so far, when someone is watching.
inline void Refresh(DrawRequest& request) {
  if (request.refresh) request.refresh();
}

// The step's message on the prompt line; an empty text clears it.
inline void Prompt(DrawRequest& request, std::string_view text) {
  if (request.prompt) request.prompt(text);
}

// Counts the items of a loop and refreshes after every RefreshInterval.
class PeriodicRefresh {
 public:
  explicit PeriodicRefresh(DrawRequest& request) : request_(request) {}
  void Tick() {
    if (++count_ % RefreshInterval == 0) Refresh(request_);
  }

 private:
  DrawRequest& request_;
  int count_ = 0;
};

}  // namespace varn
