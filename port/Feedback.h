#pragma once
// What a long loop (contour levels, region scans, redraws) needs of the user:
// a progress gauge and a way to learn that Esc or the right button was pressed.
// Taking this instead of the whole port keeps those loops callable from the
// command-line tool and from tests.

#include <string_view>

namespace varn {

class Feedback {
 public:
  virtual ~Feedback() = default;
  // Shows the gauge at `percent` (0..100) with a caption.
  virtual void ShowProgress(std::string_view caption, int percent) = 0;
  virtual void HideProgress() = 0;
  // Takes one pending input, if any, without acting on it; true when it was a
  // press of Esc or of the right button.
  virtual bool CancelRequested() = 0;
};

}  // namespace varn
