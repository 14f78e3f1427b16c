#pragma once

namespace varn {

// One input for a waiting command, from the active graphics window or, for
// `Command`, a command selected meanwhile (menu, side bar, script).
struct InputEvent {
  enum class Kind { Pick, RightClick, Move, Key, Command };
  Kind kind = Kind::Move;
  double y = 0, x = 0;  // world position of the cursor: easting, northing
  int px = 0, py = 0;   // the same in pixels of the active window
  int key = 0;          // Kind::Key: a code of Keys.h
  int command = 0;      // Kind::Command: the number selected
};

}  // namespace varn
