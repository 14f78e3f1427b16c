#pragma once
// Qt's keys as the key codes of the command protocol (port/Keys.h), so the
// key tables of commands and of the status-bar questions read the same in the
// editor as in scripts. Keypad digits, operators and the point are told apart
// from the main keys by the keypad modifier.

#include <Qt>

namespace varn {

// 0 for a key that has no code of its own (modifiers alone, for instance).
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace varn
