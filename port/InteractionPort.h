#pragma once
// How commands talk to the user. A command is written once against this port
// and runs unchanged in the editor (where the port is the main window and its
// graphics windows) and headless (where a script answers and a transcript
// records what was shown).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ChangedArea.h"
#include "model/ViewRecord.h"
#include "model/WorldBox.h"
#include "model/WorldPoint.h"
#include "port/Feedback.h"
#include "port/FormView.h"
#include "port/InputEvent.h"

namespace varn {

// Thrown out of a waiting port call when another command was selected, or the
// running one abandoned; the dispatcher catches it and runs the new number
// without ending the old one.
struct CommandSuperseded {};

// Thrown when no more input can come: the script is exhausted, or the editor
// is closing. It passes through the dispatcher's guard.
struct InputClosed {
  std::string reason;
};

enum class RedrawScope { Active, All };
// "CitRengi" at width 2, or "SecimRengi" at "Seçim Kalınlığı :".
enum class BandPen { Fence, Selection };
enum class DialogButton { Ok, Draw, Cancel };

// Controls of a modal dialog by the names the program gives them, with their
// texts; the port may change them before closing the dialog.
using DialogValues = std::vector<std::pair<std::string, std::string>>;

// The pen of a figure drawn in XOR: the selection colour at width 1 unless
// a colour (a Windows RGB value) and a width are given.
struct XorPen {
  std::optional<std::int32_t> colour;
  int width = 1;
  bool operator==(const XorPen&) const = default;
};

// Cursor numbers: 0..16 pick boxes of growing size, 17..23 view operations.
inline constexpr int kDefaultCursor = -1;

class InteractionPort : public Feedback {
 public:
  // Status-bar prompt; an empty text clears it.
  virtual void ShowPrompt(std::string_view text) = 0;
  // Blocks until the next input for the running command.
  virtual InputEvent WaitInput() = 0;
  // A question on the status bar, answered by the yes/no key table: 'E' or 'H'.
  virtual char AskStatusQuestion(std::string_view question) = 0;
  // A modal box with Yes and No buttons.
  virtual bool ConfirmDialog(std::string_view text) = 0;
  virtual void Message(std::string_view text) = 0;
  // The one-line input dialog; nullopt when cancelled. Without a title the
  // dialog's caption is the label.
  virtual std::optional<std::string> InputText(std::string_view label, std::string_view prefill,
                                               std::string_view title = {}) = 0;
  // File dialogs; `filter` is "description|pattern|description|pattern".
  virtual std::optional<std::string> OpenFile(std::string_view title, std::string_view filter,
                                              std::string_view directory) = 0;
  virtual std::optional<std::string> SaveFile(std::string_view title, std::string_view filter,
                                              std::string_view directory) = 0;
  // A modal dialog of the program, named as the program names it.
  virtual DialogButton RunDialog(std::string_view name, DialogValues& values) = 0;

  // The program's modeless dialogs ("TDlgInfo", "TDlgArama"): shown with
  // these contents, or hidden. A port without windows only notes them.
  virtual void ShowForm(std::string_view /*name*/, const FormView& /*view*/) {}
  virtual void HideForm(std::string_view /*name*/) {}
  // A button of the modeless dialog `name` pressed while the command waited,
  // with the dialog's controls as they stood then; nullopt when none was.
  // The editor keeps presses made during a wait; a script gives its `set`
  // lines and a `dialog` line when they come next.
  virtual std::optional<DialogButton> TakeFormPress(std::string_view /*name*/,
                                                    DialogValues& /*values*/) {
    return std::nullopt;
  }

  // Cursor of every graphics window, and the screen cursor back to the arrow.
  virtual void SetWindowsCursor(int cursor) = 0;
  virtual void SetActiveWindowCursor(int cursor) = 0;
  virtual void ResetScreenCursor() = 0;
  // Forgets a half-entered rubber band or view operation point.
  virtual void ClearPendingPoint() = 0;
  // Draws the polyline through these world positions in XOR with `pen` on
  // every open graphics window, so that drawing it again takes it away: the
  // rubber band and the chain picked so far while a command waits for the
  // next point, an entity's outline, a found element's ring. A port without
  // windows draws nothing.
  virtual void DrawXorPolyline(std::span<const WorldPoint> /*points*/,
                               const XorPen& /*pen*/ = {}) {}
  // The rubber band that follows the cursor while a command waits for its
  // next point: the polyline through these world positions over the picture
  // of every graphics window, in XOR with the fence pen or the selection pen,
  // until the next call replaces it; an empty polyline takes it away. Unlike
  // DrawXorPolyline it outlives redraws, so a zoom meanwhile leaves no trace.
  virtual void ShowRubberBand(std::span<const WorldPoint> /*points*/, BandPen /*pen*/) {}

  // The dispatcher reports each command it starts and each that ends.
  virtual void CommandStarted(int number) = 0;
  virtual void CommandEnded(int number) = 0;

  // The active graphics window's view, with the cursor's last position over
  // it in MouseX and MouseY: picks measure their aperture in its pixels, and
  // fences take its visible area and its scale from it.
  virtual ViewRecord ActiveView() = 0;
  // The active window takes the extents and scale of `view` (its own client
  // size stays) and redraws fully. A port without windows keeps nothing.
  virtual void ShowView(const ViewRecord& /*view*/) {}

  virtual void Redraw(RedrawScope scope) = 0;
  // The active layer changed: the graphics windows' captions, which show it,
  // are rebuilt. A port without windows only notes it.
  virtual void CaptionsChanged() {}
  // Every window redraws the part of its picture over `area` (and what a
  // point label there reaches), which then equals a full redraw; a port that
  // cannot tell parts apart redraws everything.
  virtual void RedrawArea(const ChangedArea& /*changed*/) { Redraw(RedrawScope::All); }
  // The TIN and contour overlay of the active window, and of the 3D window.
  virtual void DrawTerrainOverlay() = 0;
  virtual void Draw3dOverlay() = 0;
  // The 3D window: the open one brought forward, or a new one.
  virtual void Show3dWindow() = 0;
};

}  // namespace varn
