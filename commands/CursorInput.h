#pragma once
// The input of a command that acts where the cursor is: a left click acts at
// the click, Enter at the cursor's last position, Esc and the right button
// end the command, and other keys are for the command to interpret.

#include <optional>

#include "model/WorldPoint.h"

namespace varn {

struct Session;

struct CursorInput {
  enum class Kind { Act, Move, Key, End };
  Kind kind = Kind::End;
  WorldPoint at;  // the cursor's world position
  int key = 0;    // Kind::Key
};

class CursorTracker {
 public:
  // The next input; a menu command meanwhile throws CommandSuperseded.
  CursorInput Next(Session& session);
  const WorldPoint& At() const { return at_; }

 private:
  WorldPoint at_;
};

// The pick aperture in pixels: the project's, or 0 while "&Yaklaşım" has
// switched it off.
int PickAperture(const Session& session);

// "&Yaklaşım": switches the aperture between 0 and the project's value;
// every window takes the cursor of that number (0, the arrow, when off).
void ToggleAperture(Session& session);

// The point under the cursor of the active window (see PickPoint).
std::optional<int> PickPointAtCursor(Session& session);

}  // namespace varn
