/*
 * Implements the interaction port on top of Qt. A command waiting for input blocks in NextEvent,
 * which runs a nested QEventLoop. Deliver appends to pending_ and quits that loop, while Close
 * marks the port closed so current and later waits throw InputClosed. Status and window operations
 * forward to hook functions and do nothing when a hook is unset. Modal dialogs run by name from
 * dialogs_, and modeless forms store their button presses in presses_ until TakeFormPress collects
 * them.
 */
#include "app/GuiPort.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/ConfigDirectory.h"
#include "app/VirtualKeys.h"
#include "commands/Interaction.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/LoopInputFilter.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/TDlgGetString.h"

namespace varn {
namespace {

// Built from pointer and length, so a string_view without a terminating NUL converts correctly.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> ToStd(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  return text->toStdString();
}

// While a status-bar question waits, every key and button press anywhere in
// the program answers it or is dropped; none reaches a widget.
class QuestionInputFilter : public QObject {
 public:
  // Installed on the whole application for exactly the filter object's lifetime, so the scope in
  // AskStatusQuestion bounds it.
  explicit QuestionInputFilter(GuiPort& port) : port_(port) { qApp->installEventFilter(this); }
  ~QuestionInputFilter() override { qApp->removeEventFilter(this); }
  QuestionInputFilter(const QuestionInputFilter&) = delete;
  QuestionInputFilter& operator=(const QuestionInputFilter&) = delete;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* keyEvent = static_cast<QKeyEvent*>(event);
      InputEvent input{.kind = InputEvent::Kind::Key};
      input.key = VirtualKeyFromQt(keyEvent->key(), keyEvent->modifiers());
      // A pressed key becomes a Key event with its virtual key and no position.
      port_.Deliver(input);
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool right = mouse->button() == Qt::RightButton;
      // Mouse presses carry no position: a right press becomes a right click, and any other button
      // a pick. Returning true consumes the event.
      port_.Deliver(
          InputEvent{.kind = right ? InputEvent::Kind::RightClick : InputEvent::Kind::Pick});
      return true;
    }
    return false;
  }

 private:
  GuiPort& port_;
};

GuiPort::BoxHooks StandardBoxes() {
  GuiPort::BoxHooks boxes;
  boxes.confirm = [](const QString& text) { return AskYesNoBox(text); };
  boxes.message = [](const QString& text) { ShowMessageBox(text); };
  boxes.inputText = [](const QString& label, const QString& prefill, const QString& title) {
    // The input box receives VelkaIniPath() as its first argument.
    return TDlgGetString::Ask(VelkaIniPath(), label, prefill, title);
  };
  boxes.openFile = [](const QString& title, const QString& filter, const QString& directory) {
    return ChooseFileToOpen(title, filter, directory);
  };
  boxes.saveFile = [](const QString& title, const QString& filter, const QString& directory) {
    return ChooseFileToSave(title, filter, directory);
  };
  return boxes;
}

}  // namespace

GuiPort::GuiPort() : boxes_(StandardBoxes()) {}

GuiPort::~GuiPort() = default;

void GuiPort::RegisterDialog(const std::string& name, DialogRunner runner) {
  // Registering the same name again replaces the earlier runner.
  dialogs_[name] = std::move(runner);
}

void GuiPort::Deliver(const InputEvent& event) {
  // Events that arrive with no loop running are dropped. Several deliveries before the loop
  // returns queue up in order, and later NextEvent calls take them without waiting.
  if (!loop_) return;
  pending_.push_back(event);
  loop_->quit();
}

void GuiPort::Close() {
  closed_ = true;
  if (loop_) loop_->quit();
}

InputEvent GuiPort::NextEvent() {
  if (closed_) throw InputClosed{"closing"};
  // Only one wait at a time: a second NextEvent while a loop runs throws instead of nesting
  // another loop.
  if (loop_) throw InputClosed{"input is already awaited"};
  // The loop runs only when nothing is queued; a queued event returns at once.
  if (pending_.empty()) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  // Woken by Close, or woken with nothing queued, the wait ends with InputClosed rather than
  // returning an event.
  if (closed_ || pending_.empty()) throw InputClosed{"closing"};
  const InputEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

void GuiPort::ShowPrompt(std::string_view text) {
  if (status_.prompt) status_.prompt(Q(text));
}

void GuiPort::ShowProgress(std::string_view caption, int percent) {
  if (status_.progress) status_.progress(Q(caption), percent);
}

void GuiPort::HideProgress() {
  if (status_.hideProgress) status_.hideProgress();
}

bool GuiPort::CancelRequested() {
  // The windows hand over what the user pressed since the last poll; only
  // Esc and the right button get through, as a cancel request.
  return PollLoopEvents();
}

InputEvent GuiPort::WaitInput() {
  return NextEvent();
}

// The filter lasts for the whole question, so every key and press is routed through Deliver.
// Events that YesNoFromEvent cannot read as an answer are ignored, and the loop waits again.
char GuiPort::AskStatusQuestion(std::string_view question) {
  ShowPrompt(question);
  const QuestionInputFilter filter(*this);
  for (;;) {
    const InputEvent event = NextEvent();
    // A command chosen meanwhile declines the question; the asking command
    // then sees the switch at its next wait.
    if (event.kind == InputEvent::Kind::Command) return 'H';
    if (const std::optional<char> answer = YesNoFromEvent(event)) return *answer;
  }
}

bool GuiPort::ConfirmDialog(std::string_view text) {
  return boxes_.confirm(Q(text));
}

void GuiPort::Message(std::string_view text) {
  boxes_.message(Q(text));
}

std::optional<std::string> GuiPort::InputText(std::string_view label, std::string_view prefill,
                                             std::string_view title) {
  return ToStd(boxes_.inputText(Q(label), Q(prefill), Q(title)));
}

std::optional<std::string> GuiPort::OpenFile(std::string_view title, std::string_view filter,
                                             std::string_view directory) {
  return ToStd(boxes_.openFile(Q(title), QtFileFilter(Q(filter)), Q(directory)));
}

std::optional<std::string> GuiPort::SaveFile(std::string_view title, std::string_view filter,
                                             std::string_view directory) {
  return ToStd(boxes_.saveFile(Q(title), QtFileFilter(Q(filter)), Q(directory)));
}

DialogButton GuiPort::RunDialog(std::string_view name, DialogValues& values) {
  const auto it = dialogs_.find(name);
  // An unregistered name counts as Cancel.
  if (it == dialogs_.end()) return DialogButton::Cancel;
  return it->second(values);
}

void GuiPort::RegisterForm(const std::string& name, FormHooks hooks) {
  forms_[name] = std::move(hooks);
}

void GuiPort::QueueFormPress(const std::string& name, DialogButton button, DialogValues values) {
  presses_.push_back({name, button, std::move(values)});
  // A key that means nothing to any command: the loop looks at the press
  // before it waits again.
  if (Waiting()) Deliver(InputEvent{.kind = InputEvent::Kind::Key, .key = 0});
}

void GuiPort::ShowForm(std::string_view name, const FormView& view) {
  const auto it = forms_.find(name);
  if (it != forms_.end() && it->second.show) it->second.show(view);
}

void GuiPort::HideForm(std::string_view name) {
  const auto it = forms_.find(name);
  if (it != forms_.end() && it->second.hide) it->second.hide();
  // Pending presses of a hidden form are dropped, so showing it again does not return an old
  // press.
  std::erase_if(presses_, [&](const FormPress& p) { return p.name == name; });
}

std::optional<DialogButton> GuiPort::TakeFormPress(std::string_view name, DialogValues& values) {
  // The oldest press for the name is taken first. values is overwritten only when a press is
  // found.
  const auto it = std::ranges::find_if(presses_, [&](const FormPress& p) { return p.name == name; });
  if (it == presses_.end()) return std::nullopt;
  const DialogButton button = it->button;
  values = std::move(it->values);
  presses_.erase(it);
  return button;
}

void GuiPort::SetWindowsCursor(int cursor) {
  if (windows_.setWindowsCursor) windows_.setWindowsCursor(cursor);
}

void GuiPort::SetActiveWindowCursor(int cursor) {
  if (windows_.setActiveWindowCursor) windows_.setActiveWindowCursor(cursor);
}

void GuiPort::ResetScreenCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void GuiPort::ClearPendingPoint() {
  if (windows_.clearPendingPoint) windows_.clearPendingPoint();
}

void GuiPort::DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen) {
  if (windows_.drawXorPolyline) windows_.drawXorPolyline(points, pen);
}

void GuiPort::ShowRubberBand(std::span<const WorldPoint> points, BandPen pen) {
  if (windows_.showRubberBand) windows_.showRubberBand(points, pen);
}

void GuiPort::CommandStarted(int) {}

void GuiPort::CommandEnded(int) {}

ViewRecord GuiPort::ActiveView() {
  // Without the hook, a default-constructed ViewRecord.
  return windows_.activeView ? windows_.activeView() : ViewRecord{};
}

void GuiPort::ShowView(const ViewRecord& view) {
  if (windows_.showView) windows_.showView(view);
}

void GuiPort::Redraw(RedrawScope scope) {
  if (windows_.redraw) windows_.redraw(scope);
}

void GuiPort::CaptionsChanged() {
  if (windows_.rebuildCaptions) windows_.rebuildCaptions();
}

void GuiPort::RedrawArea(const ChangedArea& changed) {
  if (windows_.redrawArea) {
    windows_.redrawArea(changed);
  } else {
    // Without an area hook, every window is redrawn fully.
    Redraw(RedrawScope::All);
  }
}

void GuiPort::DrawTerrainOverlay() {
  if (windows_.drawTerrainOverlay) windows_.drawTerrainOverlay();
}

void GuiPort::Draw3dOverlay() {
  if (windows_.draw3dOverlay) windows_.draw3dOverlay();
}

void GuiPort::Show3dWindow() {
  if (windows_.show3dWindow) windows_.show3dWindow();
}

}  // namespace varn
