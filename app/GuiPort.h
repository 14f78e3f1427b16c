#pragma once
// The interaction port of the editor. Commands run on the user-interface
// thread, started from a queued call of the main window; when one waits for
// input, WaitInput runs a nested event loop that the active graphics window
// quits by handing its pick, key, right click or move to Deliver. A command
// selected meanwhile is delivered the same way (Kind::Command), so the
// dispatcher sees the switch and throws CommandSuperseded.
//
// Who talks to whom:
// - graphics windows: when a command runs (Session::command.RunningCommand
//   != 0) they turn their input into InputEvents (world position through the
//   view) and call Deliver while it waits.
// - the main window fills the status hooks (prompt panel, gauge) and the
//   window hooks (which ask its WindowList), and registers the program's
//   dialogs by name for RunDialog.
// - long loops (contour levels, TIN cancels, redraws) poll CancelRequested,
//   which hands the window system's events over through LoopInputFilter:
//   Esc and the right button become the cancel request, and other input as
//   well as the windows' queued redraws and command starts (timers) wait
//   until the loop is over, so nothing draws from or changes tables the loop
//   has only half changed.
// - tests replace the message boxes, the input dialog and the file dialogs
//   through the box hooks, so that no modal dialog ever opens.

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "port/InteractionPort.h"

class QEventLoop;

namespace varn {

class GuiPort : public InteractionPort {
 public:
  // The main window's status bar.
  struct StatusHooks {
    std::function<void(const QString&)> prompt;
    std::function<void(const QString&, int)> progress;
    std::function<void()> hideProgress;
  };
  // The graphics windows, as the main window's WindowList sees them. An
  // unset hook does nothing (activeView: a default view).
  struct WindowHooks {
    std::function<ViewRecord()> activeView;
    std::function<void(const ViewRecord&)> showView;
    std::function<void(RedrawScope)> redraw;
    std::function<void()> rebuildCaptions;
    // Unset: a full redraw of every window instead.
    std::function<void(const ChangedArea&)> redrawArea;
    std::function<void()> drawTerrainOverlay;
    std::function<void()> draw3dOverlay;
    std::function<void(int)> setWindowsCursor;
    std::function<void(int)> setActiveWindowCursor;
    std::function<void()> clearPendingPoint;
    std::function<void(std::span<const WorldPoint>, const XorPen&)> drawXorPolyline;
    std::function<void(std::span<const WorldPoint>, BandPen)> showRubberBand;
    std::function<void()> show3dWindow;
  };
  // Modal boxes; the defaults show the program's own (Turkish buttons,
  // TDlgGetString, the file dialogs).
  struct BoxHooks {
    std::function<bool(const QString&)> confirm;  // Yes/No box
    std::function<void(const QString&)> message;  // information box with "Tamam"
    std::function<std::optional<QString>(const QString& label, const QString& prefill,
                                         const QString& title)>
        inputText;
    // title, Qt filter, directory; nullopt when cancelled
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> openFile;
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> saveFile;
  };
  using DialogRunner = std::function<DialogButton(DialogValues&)>;
  // A modeless dialog of the program, as the main window shows and hides it.
  struct FormHooks {
    std::function<void(const FormView&)> show;
    std::function<void()> hide;
  };

  GuiPort();
  ~GuiPort() override;
  GuiPort(const GuiPort&) = delete;
  GuiPort& operator=(const GuiPort&) = delete;

  void SetStatusHooks(StatusHooks hooks) { status_ = std::move(hooks); }
  void SetWindowHooks(WindowHooks hooks) { windows_ = std::move(hooks); }
  void SetBoxHooks(BoxHooks hooks) { boxes_ = std::move(hooks); }
  // The program's modal dialogs ("TVarnParDlgfrm", "TDlgPassGir", ...).
  void RegisterDialog(const std::string& name, DialogRunner runner);
  void RegisterForm(const std::string& name, FormHooks hooks);
  // A modeless dialog's button was pressed: kept for the command's next
  // TakeFormPress, and a waiting command is woken to take it.
  void QueueFormPress(const std::string& name, DialogButton button, DialogValues values);

  // Input for the waiting command; quits the nested loop. While nothing
  // waits it is dropped: a long loop takes its Esc from the input filter.
  void Deliver(const InputEvent& event);
  // A command (or a status-bar question) waits for input.
  bool Waiting() const { return loop_ != nullptr; }
  // The editor is closing: a waiting call, and any later one, throws
  // InputClosed so the command unwinds.
  void Close();

  // InteractionPort
  void ShowPrompt(std::string_view text) override;
  void ShowProgress(std::string_view caption, int percent) override;
  void HideProgress() override;
  bool CancelRequested() override;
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
  void ShowForm(std::string_view name, const FormView& view) override;
  void HideForm(std::string_view name) override;
  std::optional<DialogButton> TakeFormPress(std::string_view name, DialogValues& values) override;
  void SetWindowsCursor(int cursor) override;
  void SetActiveWindowCursor(int cursor) override;
  void ResetScreenCursor() override;
  void ClearPendingPoint() override;
  void DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen = {}) override;
  void ShowRubberBand(std::span<const WorldPoint> points, BandPen pen) override;
  void CommandStarted(int number) override;
  void CommandEnded(int number) override;
  ViewRecord ActiveView() override;
  void ShowView(const ViewRecord& view) override;
  void Redraw(RedrawScope scope) override;
  void CaptionsChanged() override;
  void RedrawArea(const ChangedArea& changed) override;
  void DrawTerrainOverlay() override;
  void Draw3dOverlay() override;
  void Show3dWindow() override;

 private:
  // Runs the nested loop until Deliver or Close quits it.
  InputEvent NextEvent();

  StatusHooks status_;
  WindowHooks windows_;
  BoxHooks boxes_;
  std::map<std::string, DialogRunner, std::less<>> dialogs_;
  std::deque<InputEvent> pending_;
  std::map<std::string, FormHooks, std::less<>> forms_;
  struct FormPress {
    std::string name;
    DialogButton button;
    DialogValues values;
  };
  std::deque<FormPress> presses_;
  QEventLoop* loop_ = nullptr;  // the running nested loop, owned by NextEvent
  bool closed_ = false;
};

}  // namespace varn
