#pragma once
// Moving lines to the active layer (Ctrl+G): a single picked line, or every
// line inside the fence or selected, as one undo step.

namespace varn {

struct Session;

// Asks first; lines on switched-off layers stay. Esc or the right button
// stops at once, keeping the lines moved so far.
void MoveFencedLinesToActiveLayer(Session& session);

// Waits for a picked line, moves it and reports it as the line inquiry does.
void MovePickedLineToActiveLayer(Session& session);

// The Ctrl+G action: the fence variant when a fence exists or lines are
// selected, the single pick otherwise.
void MoveLinesToActiveLayer(Session& session);

}  // namespace varn
