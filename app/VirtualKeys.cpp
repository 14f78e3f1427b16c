/*
 * Turns a Qt key and its modifiers into a code of the port/Keys.h set. When Qt marks the key as
 * coming from the keypad, VirtualKeyFromQt tries the keypad table first. It falls back to the
 * main-key table when the keypad table has no entry, and either table answers 0 for a key it
 * doesn't know.
 */
#include "app/VirtualKeys.h"

#include "port/Keys.h"

namespace varn {
namespace {

int KeypadKey(int qtKey) {
  // Qt's digit keys are consecutive, so keypad 7 becomes Numpad0 + 7.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return key::Numpad0 + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Asterisk:
      return key::Multiply;
    case Qt::Key_Plus:
      return key::Add;
    case Qt::Key_Minus:
      return key::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Delete:
      // The keypad point gives Decimal whether it arrives as a period, a comma or, with Num Lock
      // off, Delete.
      return key::Decimal;
    case Qt::Key_Slash:
      return key::Divide;
    case Qt::Key_Enter:
      return key::Enter;
    // Keypad keys with Num Lock off move the cursor like the arrow block.
    case Qt::Key_Insert:
      // Positions follow the keypad's printed digits: Home sits on 7, so Home from the keypad
      // gives the same code as keypad 7.
      return key::Numpad0;
    case Qt::Key_End:
      return key::Numpad0 + 1;
    case Qt::Key_Down:
      return key::Numpad0 + 2;
    case Qt::Key_PageDown:
      return key::Numpad0 + 3;
    case Qt::Key_Left:
      return key::Numpad0 + 4;
    case Qt::Key_Clear:
      return key::Numpad0 + 5;
    case Qt::Key_Right:
      return key::Numpad0 + 6;
    case Qt::Key_Home:
      return key::Numpad0 + 7;
    case Qt::Key_Up:
      return key::Numpad0 + 8;
    case Qt::Key_PageUp:
      return key::Numpad0 + 9;
    default:
      return 0;
  }
}

int MainKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return key::Digit0 + (qtKey - Qt::Key_0);
  // Letters arrive as Qt's upper-case codes and map by offset, so Key_C becomes LetterA + 2; F13
  // and above miss the F-key range and give 0.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return key::LetterA + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return key::Back;
    case Qt::Key_Tab:
      return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::Enter;
    case Qt::Key_Escape:
      return key::Esc;
    case Qt::Key_Space:
      return key::Space;
    case Qt::Key_PageUp:
      return key::PageUp;
    case Qt::Key_PageDown:
      return key::PageDown;
    case Qt::Key_End:
      return key::End;
    case Qt::Key_Home:
      return key::Home;
    case Qt::Key_Left:
      return key::Left;
    case Qt::Key_Up:
      return key::Up;
    case Qt::Key_Right:
      return key::Right;
    case Qt::Key_Down:
      return key::Down;
    case Qt::Key_Insert:
      return key::Insert;
    case Qt::Key_Delete:
      return key::Delete;
    case Qt::Key_Asterisk:
      return key::Multiply;
    case Qt::Key_Plus:
      return key::Add;
    case Qt::Key_Minus:
      return key::Subtract;
    default:
      return 0;
  }
}

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    if (const int code = KeypadKey(qtKey)) return code;
  }
  // A keypad key with no keypad code, or any key without the keypad modifier, is looked up as a
  // main key.
  return MainKey(qtKey);
}

}  // namespace varn
