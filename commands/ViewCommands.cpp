/*
 * Runs the view operations as one input loop shared by all of them. RunOne records the operation,
 * sets its cursor and builds a ViewSteps pair of callbacks for its kind. RunSteps then feeds the
 * callbacks the picks and moves from the port until Esc, a right click or a command ends the
 * operation. When another view operation is selected, its number comes back to RunViewOperation,
 * which runs it in the same loop instead of returning to the dispatcher. The callbacks capture by
 * reference the state that lives in RunOne's frame (the first corner, the drag), so a ViewSteps
 * must not outlive that call.
 */
#include "commands/ViewCommands.h"

#include <functional>
#include <optional>
#include <string>

#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/Session.h"
#include "model/ViewZoom.h"
#include "port/Keys.h"

namespace varn {
namespace {

constexpr int kPanCursor = 19;

// What one view operation does with the points and moves it is given; the
// loop around it is the same for all.
struct ViewSteps {
  // Called for each pick, and for Enter at the mouse position; every kind of operation supplies
  // it.
  std::function<void(ScreenPoint)> point;
  // Called for each mouse move; it may be empty, and then moves are ignored.
  std::function<void(ScreenPoint)> move;
};

// Shows `next` in the active window; the zooms and pans that can be undone
// by "Önceki Görüntü" first keep the view they replace.
void Show(Session& session, const ViewRecord& replaced, const ViewRecord& next, bool keep) {
  // Only changes that PreviousView should undo push the replaced view; the continuous drags pass
  // false, so their many small steps are not kept.
  if (keep) session.viewHistory.PushView(replaced);
  session.port.ShowView(next);
}

ScreenPoint Pixel(const InputEvent& event) {
  return {event.px, event.py};
}

// Enter carries no position of its own, so it uses the mouse position the active view last saw.
ScreenPoint MousePixel(Session& session) {
  const ViewRecord view = session.port.ActiveView();
  return {view.MouseX, view.MouseY};
}

// Runs the loop until the operation ends; returns the view operation that
// was selected in its place, or 0.
int RunSteps(Session& session, const ViewSteps& steps) {
  // Picks and moves never end the loop; only the Esc, right-click and command cases return.
  for (;;) {
    const InputEvent event = session.port.WaitInput();
    switch (event.kind) {
      case InputEvent::Kind::Pick:
        steps.point(Pixel(event));
        break;
      case InputEvent::Kind::Move:
        if (steps.move) steps.move(Pixel(event));
        break;
      case InputEvent::Kind::Key:
        // Enter acts as a pick. Esc falls through and ends the operation like a right click; every
        // other key is ignored.
        if (event.key == key::Enter) steps.point(MousePixel(session));
        if (event.key != key::Esc) break;
        [[fallthrough]];
      case InputEvent::Kind::RightClick:
        EndViewOperation(session);
        return 0;
      case InputEvent::Kind::Command: {
        EndViewOperation(session);
        // The view operation has already ended here. A newly selected view operation is handed
        // back for the caller to run next.
        if (IsViewOperation(event.command)) return event.command;
        SelectCommand(session, event.command);
        const CommandState& state = session.command;
        // When selection replaced the running command, CommandSuperseded unwinds out of it;
        // otherwise only the view operation ends.
        if (state.RunningCommand != state.CurrentCommand) throw CommandSuperseded{};
        return 0;
      }
    }
  }
}

// Zoom window and pan: a first point, then any second point that differs
// from it finishes one change and the operation starts over.
ViewSteps TwoPointSteps(Session& session, int number, std::optional<ScreenPoint>& first) {
  // Zoom window and two-point pan differ only in their prompts, the pan cursor and the final
  // computation.
  const bool zoom = number == kZoomWindow;
  const std::string firstPrompt =
      zoom ? "BÜYÜT > Cursor ı Çerçevenin İLK noktasına getirip.Enter e basınız."
           : "KAYDIR > Cursor ı İLK noktaya Getirip,ENTER e Basınız.";
  const std::string secondPrompt =
      zoom ? "BÜYÜT > Cursor ı Çerçevenin İKİNCİ noktasına getirip.Enter e basınız."
           : "KAYDIR > Cursor ı İKİNCİ noktaya Getirip,ENTER e Basınız.";
  session.port.ShowPrompt(firstPrompt);
  if (!zoom) session.port.SetWindowsCursor(kPanCursor);
  // `first` lives in RunOne's frame, so the first corner survives between picks for as long as the
  // loop runs.
  return {[&session, &first, zoom, firstPrompt, secondPrompt](ScreenPoint p) {
            if (!first) {
              first = p;
              session.port.ShowPrompt(secondPrompt);
              return;
            }
            // A second pick on the first point's pixel is ignored and the operation keeps waiting;
            // for example, first (100,50) and then (100,50) changes nothing.
            if (p == *first) return;
            const ViewRecord view = session.port.ActiveView();
            const double factor = TextDisplayFactor(session);
            const std::optional<ViewRecord> next = zoom ? ZoomToRectangle(view, *first, p, factor)
                                                        : PanByPoints(view, *first, p, factor);
            // A rectangle too small to show keeps its first corner.
            if (!next) return;
            Show(session, view, *next, true);
            // Clearing the corner and showing the first prompt again lets one selection make any
            // number of zooms or pans.
            first.reset();
            if (!zoom) session.port.SetWindowsCursor(kPanCursor);
            session.port.ShowPrompt(firstPrompt);
          },
          {}};
}

// Dynamic zoom in and dynamic zoom out get their own modes; every other number, dynamic pan
// included, recentres.
ZoomMode DynamicMode(int number) {
  if (number == kDynamicZoomIn) return ZoomMode::In;
  return number == kDynamicZoomOut ? ZoomMode::Out : ZoomMode::Recentre;
}

// Continuous pan has no case of its own and takes the default cursor.
int CursorOf(int number) {
  switch (number) {
    case kDynamicZoomIn:
      return 17;
    case kDynamicZoomOut:
      return 18;
    case kDynamicPan:
      return 19;
    case kContinuousZoom:
      return 22;
    default:
      return 23;
  }
}

ViewSteps DynamicSteps(Session& session, int number) {
  // Each pick is one complete change about the picked pixel; the mode is fixed once, when the
  // steps are built.
  return {[&session, mode = DynamicMode(number)](ScreenPoint p) {
            const ViewRecord view = session.port.ActiveView();
            const std::optional<ViewRecord> next =
                DzoomIn(view, mode, p.x, p.y, TextDisplayFactor(session));
            // When DzoomIn returns no view, the view stays as it is and only the prompt is
            // cleared.
            if (!next) {
              session.port.ShowPrompt("");
              return;
            }
            Show(session, view, *next, true);
          },
          {}};
}

// A pick presses the button, the moves after it drag: up zooms in, down
// zooms out, one step per move; or the pressed point follows the cursor.
struct DragState {
  // Set by a pick; moves that come before the first pick do nothing.
  std::optional<ScreenPoint> pressed;
  // The world point under the press; each pan move recomputes the view from it rather than from
  // the previous move.
  WorldPoint pressedWorld{};
  // The y of the last move that zoomed, so each move is compared with the one before it, not with
  // the press.
  int lastY = 0;
};

ViewSteps ContinuousSteps(Session& session, int number, DragState& drag) {
  const bool zoom = number == kContinuousZoom;
  return {[&session, &drag](ScreenPoint p) {
            // A new pick restarts the drag at that point, with the world position taken from the
            // view as it is at the press.
            drag.pressed = p;
            drag.pressedWorld = ScreenToWorld(session.port.ActiveView(), p.x, p.y);
            drag.lastY = p.y;
          },
          [&session, &drag, zoom](ScreenPoint p) {
            if (!drag.pressed) return;
            const ViewRecord view = session.port.ActiveView();
            if (!zoom) {
              // A pan move back onto the pressed pixel is skipped.
              if (p != *drag.pressed)
                Show(session, view, DragPan(view, drag.pressedWorld, p.x, p.y), false);
              return;
            }
            // One zoom step per move that changes y. A smaller y zooms in, a larger one zooms out:
            // y 300, then 290, then 295 zooms in once and then out once. Moves that change only x
            // do nothing.
            if (p.y == drag.lastY) return;
            const ZoomMode mode = p.y < drag.lastY ? ZoomMode::In : ZoomMode::Out;
            drag.lastY = p.y;
            const std::optional<ViewRecord> next =
                ZoomAbout(view, mode, p.x, p.y, ZoomFactor(session), TextDisplayFactor(session));
            // lastY is updated before ZoomAbout runs, so a step it rejects is not retried on the
            // next move.
            if (next) Show(session, view, *next, false);
          }};
}

int RunOne(Session& session, int number) {
  // Records which operation is running before its loop starts; PreviousView sets this back to 0.
  session.command.ViewOperation = number;
  // The two-point kinds return before the generic cursor line, because TwoPointSteps sets the pan
  // cursor itself and leaves the zoom cursor as it was.
  if (number == kZoomWindow || number == kPanTwoPoints) {
    std::optional<ScreenPoint> first;
    return RunSteps(session, TwoPointSteps(session, number, first));
  }
  session.port.SetWindowsCursor(CursorOf(number));
  if (number == kContinuousZoom || number == kContinuousPan) {
    DragState drag;
    return RunSteps(session, ContinuousSteps(session, number, drag));
  }
  return RunSteps(session, DynamicSteps(session, number));
}

}  // namespace

// Only these seven numbers chain inside RunViewOperation; any other command number ends the
// operation.
bool IsViewOperation(int number) {
  switch (number) {
    case kDynamicZoomIn:
    case kDynamicZoomOut:
    case kDynamicPan:
    case kContinuousZoom:
    case kContinuousPan:
    case kZoomWindow:
    case kPanTwoPoints:
      return true;
    default:
      return false;
  }
}

void RunViewOperation(Session& session, int number) {
  // Each RunOne returns 0 or the next view operation to run. For example, zoom window, then
  // dynamic pan selected during it, runs the pan in the same loop until Esc returns 0.
  for (int next = number; next != 0;) next = RunOne(session, next);
}

void RunTransparentViewOperation(Session& session, int number) {
  RunViewOperation(session, number);
  // Runs only when RunViewOperation returns normally; when CommandSuperseded propagates, the
  // cursor and prompt are not restored.
  SetPickCursor(session);
  session.port.ShowPrompt(session.command.SavedPrompt);
}

void FullView(Session& session) {
  ViewRecord view = session.port.ActiveView();
  // The fit works on a copy of the active view, and unlike the zooms it does not push the replaced
  // view onto the history.
  FitFullView(view, TextDisplayFactor(session));
  session.port.ShowView(view);
  session.port.ShowPrompt("");
}

void PreviousView(Session& session) {
  const std::optional<SavedView> saved = session.viewHistory.PreviousView();
  // With nothing in the history, even the prompt and the current view operation are left as they
  // were.
  if (!saved) return;
  ViewRecord view = session.port.ActiveView();
  RestoreView(view, *saved);
  session.port.ShowView(view);
  session.command.ViewOperation = 0;
  session.port.ShowPrompt("");
}

// Read from the project parameters on each call, so a change to them takes effect from the next
// step on.
double TextDisplayFactor(const Session& session) {
  return session.project.Parameters.raw.Get(ProjectParameters::kTextDisplayFactor);
}

double ZoomFactor(const Session& session) {
  return session.project.Parameters.raw.Get(ProjectParameters::kZoomFactor);
}

void RegisterViewCommands(CommandTable& table) {
  const struct {
    int number;
    const char* caption;
    int picture;
  } operations[] = {
      {kDynamicZoomIn, "Dinamik Büyüt", 2},   {kDynamicZoomOut, "Dinamik Küçült", 3},
      {kDynamicPan, "Dinamik Kaydır", 4},     {kContinuousZoom, "&Sürekli Büyüt/Küçült", 10},
      {kContinuousPan, "S&ürekli Kaydır", 9}, {kZoomWindow, "&Büyüt    F3", 5},
      {kPanTwoPoints, "&Kaydır   F4", 6},
  };
  for (const auto& o : operations) {
    // The lambda copies the number because `operations` is local. Run from the menu, an operation
    // is not transparent and ends the command itself.
    table.Register(o.number, o.caption, o.picture, [number = o.number](Session& session) {
      RunViewOperation(session, number);
      EndCommand(session);
    });
  }
}

}  // namespace varn
