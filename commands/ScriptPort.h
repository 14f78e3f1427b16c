#pragma once
// The headless port: inputs come from a script, and everything the program
// shows the user is written to a transcript. When a command asks for
// something the script does not hold next, the port throws InputClosed, so a
// command that would wait forever ends with an error instead.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "commands/Script.h"
#include "model/ViewRecord.h"
#include "port/InteractionPort.h"

namespace varn {

class ScriptPort : public InteractionPort {
 public:
  // `transcript` gets one line per prompt, question, message, dialog and
  // command start and end; `progress` (may be null) the progress captions.
  ScriptPort(std::vector<ScriptLine> lines, std::ostream& transcript,
             std::ostream* progress = nullptr);

  // For the top level of a script: the next line, or null at the end.
  const ScriptLine* Peek() const;
  const ScriptLine& Take();
  // The lines not yet taken.
  std::span<const ScriptLine> Unread() const;

  int WindowWidth() const { return windowWidth_; }
  int WindowHeight() const { return windowHeight_; }
  void SetWindowSize(int width, int height);
  int WindowsCursor() const { return windowsCursor_; }
  // The project's limits, shown as a full view in the script's window, give
  // the pixel positions of clicks and moves; before a view is set they are 0.
  void SetView(const ProjectLimits& limits, double textDisplayFactor);

  void ShowPrompt(std::string_view text) override;
  InputEvent WaitInput() override;
  char AskStatusQuestion(std::string_view question) override;
  bool ConfirmDialog(std::string_view text) override;
  void Message(std::string_view text) override;
  std::optional<std::string> InputText(std::string_view label, std::string_view prefill,
                                       std::string_view title = {}) override;
  std::optional<std::string> OpenFile(std::string_view title, std::string_view filter,
                                      std::string_view directory) override;
  std::optional<std::string> SaveFile(std::string_view title, std::string_view filter,
                                      std::string_view directory) override;
  DialogButton RunDialog(std::string_view name, DialogValues& values) override;
  // Writes "TAG: caption | field caption value | ..." (the field's name when
  // it has no caption).
  void ShowForm(std::string_view name, const FormView& view) override;
  // When the next lines are `set` lines and a `dialog` line, they fill the
  // controls and press the button, as for a modal dialog.
  std::optional<DialogButton> TakeFormPress(std::string_view name, DialogValues& values) override;
  void SetWindowsCursor(int cursor) override { windowsCursor_ = cursor; }
  void SetActiveWindowCursor(int cursor) override { windowsCursor_ = cursor; }
  void ResetScreenCursor() override {}
  void ClearPendingPoint() override {}
  // Writes "xor: Y,X Y,X ..." (3 decimals) for every polyline drawn.
  void DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen = {}) override;
  void ShowRubberBand(std::span<const WorldPoint> points, BandPen pen) override;
  void CommandStarted(int number) override;
  void CommandEnded(int number) override;
  // The script's window over the project's full view (a default view before
  // one is set), with the position of the last click or move.
  ViewRecord ActiveView() override;
  // Keeps the view for the clicks that follow and writes its extents as
  // "view: Y a..b X c..d".
  void ShowView(const ViewRecord& view) override;
  void Redraw(RedrawScope scope) override;
  void CaptionsChanged() override;
  void RedrawArea(const ChangedArea& changed) override;
  void DrawTerrainOverlay() override;
  void Draw3dOverlay() override;
  void Show3dWindow() override;
  void ShowProgress(std::string_view caption, int percent) override;
  void HideProgress() override {}
  bool CancelRequested() override;

 private:
  // The next line, which must be one of `accepted`; otherwise InputClosed
  // naming the line and what was awaited.
  const ScriptLine& Expect(std::initializer_list<ScriptLine::Kind> accepted,
                           std::string_view awaited);
  // An answer of the given kind, or a cancel line; both go to the transcript.
  std::optional<std::string> TextOrCancel(ScriptLine::Kind kind, std::string_view tag,
                                          std::string_view caption, std::string_view awaited);
  void Write(std::string_view tag, std::string_view text);
  InputEvent EventOf(const ScriptLine& line) const;
  void FitView();

  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
  std::ostream& transcript_;
  std::ostream* progress_;
  int windowWidth_ = 1000;
  int windowHeight_ = 800;
  int windowsCursor_ = kDefaultCursor;
  std::optional<ProjectLimits> limits_;
  double textDisplayFactor_ = 1;
  std::optional<ViewRecord> view_;
  ScreenPoint mouse_;
};

}  // namespace varn
