/*
 * Turns the dispatcher's input events into the four kinds a cursor command handles. The tracker
 * remembers the last moved-to or clicked position, so that Enter, keys and ending report it. It
 * also handles the pick aperture, which is switched off through the session and otherwise comes
 * from the project parameters.
 */
#include "commands/CursorInput.h"

#include "commands/Dispatcher.h"
#include "commands/Session.h"
#include "port/Keys.h"
#include "terrain/PickPoint.h"

namespace varn {

// Only Move and Pick update at_. Enter, Esc, other keys and the right button report the last
// position, which is the default WorldPoint if the cursor has not moved yet.
CursorInput CursorTracker::Next(Session& session) {
  using Kind = InputEvent::Kind;
  const InputEvent event = WaitCommandInput(session);
  switch (event.kind) {
    case Kind::Move:
      // The event's y comes first when the WorldPoint is built.
      at_ = {event.y, event.x};
      return {CursorInput::Kind::Move, at_};
    case Kind::Pick:
      at_ = {event.y, event.x};
      return {CursorInput::Kind::Act, at_};
    case Kind::RightClick:
      return {CursorInput::Kind::End, at_};
    case Kind::Key:
      if (event.key == key::Enter) return {CursorInput::Kind::Act, at_};
      if (event.key == key::Esc) return {CursorInput::Kind::End, at_};
      return {CursorInput::Kind::Key, at_, event.key};
    // A Command event ends the input like Esc; after the switch, any other kind also gives End.
    case Kind::Command:
      break;
  }
  return {CursorInput::Kind::End, at_};
}

int PickAperture(const Session& session) {
  if (session.apertureOff) return 0;
  return session.project.Parameters.raw.Get(ProjectParameters::kPickBoxSize);
}

// The new aperture goes to every window as its cursor, so turning it off shows the arrow (0).
void ToggleAperture(Session& session) {
  session.apertureOff = !session.apertureOff;
  session.port.SetWindowsCursor(PickAperture(session));
}

// Uses the active view and the current aperture; with the aperture off, the pick box is 0 pixels.
std::optional<int> PickPointAtCursor(Session& session) {
  return PickPoint(session.project, session.tin, session.port.ActiveView(),
                   PickAperture(session));
}

}  // namespace varn
