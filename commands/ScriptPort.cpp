/*
 * Serves the program's interaction port from a parsed script, so commands run without a user: each
 * request for input takes the next script line through Expect, which throws InputClosed when the
 * script has ended or the next line is of a kind the request cannot use. Everything the program
 * shows is written to the transcript as one "tag: text" line, and progress goes to the optional
 * second stream. The window size and the limits given to SetView are turned by FitView into view_,
 * which maps the world coordinates of clicks, right clicks and moves to pixels; ShowView replaces
 * it with the view a command displays, and mouse_ keeps the pixel position of the last positioned
 * input for ActiveView.
 */
#include "commands/ScriptPort.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "commands/Interaction.h"
#include "model/ViewZoom.h"
#include "port/Keys.h"

namespace varn {
namespace {

using Kind = ScriptLine::Kind;

// These words match the keywords ParseLine accepts, so error messages name a line the way the
// script writer spelled it.
std::string_view KindWord(Kind kind) {
  switch (kind) {
    case Kind::Window:
      return "window";
    case Kind::Command:
      return "command";
    case Kind::Click:
      return "click";
    case Kind::RightClick:
      return "rclick";
    case Kind::Move:
      return "move";
    case Kind::Key:
      return "key";
    case Kind::Answer:
      return "answer";
    case Kind::Input:
      return "input";
    case Kind::Cancel:
      return "cancel";
    case Kind::File:
      return "file";
    case Kind::Set:
      return "set";
    case Kind::Dialog:
      return "dialog";
    case Kind::Save:
      return "save";
  }
  return "";
}

// Carriage returns inside a message would break the one-line-per-entry form.
std::string OneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      // Each line break becomes a backslash escape, so a two-line message still takes a single
      // transcript line.
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string PolylineText(std::span<const WorldPoint> points) {
  std::string text;
  for (const WorldPoint& p : points) {
    if (!text.empty()) text += ' ';
    // Points are written as "Y,X" with three decimals and separated by blanks: (y 1, x 2) and (y
    // 3.5, x 4) give "1.000,2.000 3.500,4.000".
    text += FormatFixed(p.y, 3) + ',' + FormatFixed(p.x, 3);
  }
  return text;
}

}  // namespace

InputEvent ScriptPort::EventOf(const ScriptLine& line) const {
  InputEvent event;
  switch (line.kind) {
    case Kind::Click:
      event.kind = InputEvent::Kind::Pick;
      break;
    case Kind::RightClick:
      event.kind = InputEvent::Kind::RightClick;
      break;
    case Kind::Move:
      event.kind = InputEvent::Kind::Move;
      break;
    case Kind::Key:
      event.kind = InputEvent::Kind::Key;
      break;
    // Lines of any other kind become a Command event; only the keyed or positioned kinds also fill
    // key, command or coordinates.
    default:
      event.kind = InputEvent::Kind::Command;
      break;
  }
  event.y = line.y;
  event.x = line.x;
  event.key = line.kind == Kind::Key ? line.number : 0;
  event.command = line.kind == Kind::Command ? line.number : 0;
  const bool positioned =
      line.kind == Kind::Click || line.kind == Kind::RightClick || line.kind == Kind::Move;
  // Pixel positions are filled only once a usable view exists; without one the event keeps its
  // default pixel fields.
  if (view_ && positioned) {
    try {
      const ScreenPoint pixel = WorldToScreen(*view_, line.y, line.x);
      event.px = pixel.x;
      event.py = pixel.y;
    } catch (const ArithmeticError&) {
      // A point the view cannot map to pixels ends the run with the script line that gave it.
      throw InputClosed{"satır " + std::to_string(line.lineNumber) +
                        ": nokta pencerenin piksel aralığının dışında"};
    }
  }
  return event;
}

ScriptPort::ScriptPort(std::vector<ScriptLine> lines, std::ostream& transcript,
                       std::ostream* progress)
    : lines_(std::move(lines)), transcript_(transcript), progress_(progress) {}

const ScriptLine* ScriptPort::Peek() const {
  // Peek returns null at the end of the script instead of throwing, so callers that only look
  // ahead can check for it.
  return next_ < lines_.size() ? &lines_[next_] : nullptr;
}

const ScriptLine& ScriptPort::Take() {
  // Take is called only after Peek has found a line; `at` throws if the script is already used up.
  return lines_.at(next_++);
}

std::span<const ScriptLine> ScriptPort::Unread() const {
  return std::span<const ScriptLine>(lines_).subspan(next_);
}

void ScriptPort::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
  // Both setters refit, so the window size and the limits may be given in either order.
  FitView();
}

void ScriptPort::SetView(const ProjectLimits& limits, double textDisplayFactor) {
  limits_ = limits;
  textDisplayFactor_ = textDisplayFactor;
  FitView();
}

// Limits without extent (a project that never had any) give no usable scale;
// clicks then carry no pixel position, as before a view was set.
void ScriptPort::FitView() {
  if (!limits_) return;
  ViewRecord view;
  view.Limits() = *limits_;
  view.ClientWidth = windowWidth_;
  view.ClientHeight = windowHeight_;
  FitFullView(view, textDisplayFactor_);
  // The old view is dropped first, so a fit that gives no finite, positive scale leaves no view at
  // all.
  view_.reset();
  if (std::isfinite(view.Scale) && view.Scale > 0) view_ = view;
}

const ScriptLine& ScriptPort::Expect(std::initializer_list<Kind> accepted,
                                     std::string_view awaited) {
  const ScriptLine* line = Peek();
  if (!line) {
    throw InputClosed{"betik bitti; program " + std::string(awaited) + " bekliyor"};
  }
  if (std::find(accepted.begin(), accepted.end(), line->kind) == accepted.end()) {
    throw InputClosed{"satır " + std::to_string(line->lineNumber) + ": program " +
                      std::string(awaited) + " bekliyor, betikte '" +
                      std::string(KindWord(line->kind)) + "' var"};
  }
  return Take();
}

// Every transcript entry goes through here as "tag: text" on one line.
void ScriptPort::Write(std::string_view tag, std::string_view text) {
  transcript_ << tag << ": " << OneLine(text) << '\n';
}

void ScriptPort::ShowPrompt(std::string_view text) {
  // Empty prompts leave no transcript line.
  if (!text.empty()) Write("prompt", text);
}

InputEvent ScriptPort::WaitInput() {
  const InputEvent event =
      EventOf(Expect({Kind::Click, Kind::RightClick, Kind::Move, Kind::Key, Kind::Command},
                     "bir tıklama veya tuş"));
  const bool positioned = event.kind == InputEvent::Kind::Pick ||
                          event.kind == InputEvent::Kind::RightClick ||
                          event.kind == InputEvent::Kind::Move;
  // Only positioned events move the remembered mouse position; keys and commands leave it where it
  // was.
  if (positioned) mouse_ = {event.px, event.py};
  return event;
}

ViewRecord ScriptPort::ActiveView() {
  // Without a fitted or shown view a default record is returned, carrying only the mouse position.
  ViewRecord view = view_.value_or(ViewRecord{});
  view.MouseX = mouse_.x;
  view.MouseY = mouse_.y;
  return view;
}

void ScriptPort::ShowView(const ViewRecord& view) {
  ViewRecord shown = view;
  // The script's window size replaces whatever client size the given view has, before its visible
  // edges are worked out from it.
  shown.ClientWidth = windowWidth_;
  shown.ClientHeight = windowHeight_;
  SetVisibleEdges(shown);
  view_ = shown;
  char text[160];
  std::snprintf(text, sizeof text, "Y %.3f..%.3f X %.3f..%.3f", shown.YMin, shown.YMax, shown.XMin,
                shown.XMax);
  Write("view", text);
}

char ScriptPort::AskStatusQuestion(std::string_view question) {
  for (;;) {
    const ScriptLine& line = Expect(
        {Kind::Answer, Kind::Key, Kind::Click, Kind::RightClick, Kind::Move}, "evet/hayır yanıtı");
    std::optional<char> answer;
    if (line.kind == Kind::Answer) {
      answer = line.yes ? 'E' : 'H';
    } else {
      // Keys and clicks are turned into answers the way the interactive prompt does; a line that
      // gives no answer is used up and the loop takes the next one.
      answer = YesNoFromEvent(EventOf(line));
    }
    if (answer) {
      Write("question", std::string(question) + " -> " + *answer);
      return *answer;
    }
  }
}

bool ScriptPort::ConfirmDialog(std::string_view text) {
  // Only an answer line is accepted here; a key or a click ends the run with an error.
  const bool yes = Expect({Kind::Answer}, "evet/hayır yanıtı").yes;
  Write("question", std::string(text) + " -> " + (yes ? 'E' : 'H'));
  return yes;
}

void ScriptPort::Message(std::string_view text) {
  Write("message", text);
}

std::optional<std::string> ScriptPort::TextOrCancel(Kind kind, std::string_view tag,
                                                    std::string_view caption,
                                                    std::string_view awaited) {
  const ScriptLine& line = Expect({kind, Kind::Cancel}, awaited);
  const bool cancelled = line.kind == Kind::Cancel;
  // A cancel line is logged as "(iptal)" and gives no text.
  Write(tag, std::string(caption) + " -> " + (cancelled ? std::string("(iptal)") : line.text));
  if (cancelled) return std::nullopt;
  return line.text;
}

std::optional<std::string> ScriptPort::InputText(std::string_view label, std::string_view,
                                                 std::string_view title) {
  // The title, when given, comes first in the transcript caption: "title | label".
  const std::string caption =
      title.empty() ? std::string(label) : std::string(title) + " | " + std::string(label);
  return TextOrCancel(Kind::Input, "input", caption, "bir değer girişi");
}

std::optional<std::string> ScriptPort::OpenFile(std::string_view title, std::string_view,
                                                std::string_view) {
  // The filter and the starting folder do not matter to a script: the file line's text is the
  // chosen path as written.
  return TextOrCancel(Kind::File, "file", title, "bir dosya seçimi");
}

std::optional<std::string> ScriptPort::SaveFile(std::string_view title, std::string_view,
                                                std::string_view) {
  return TextOrCancel(Kind::File, "file", title, "bir dosya seçimi");
}

DialogButton ScriptPort::RunDialog(std::string_view name, DialogValues& values) {
  for (;;) {
    // Set lines change `values` in place, one control at a time, until a dialog line chooses the
    // button.
    const ScriptLine& line = Expect({Kind::Set, Kind::Dialog}, std::string(name) + " penceresi");
    if (line.kind == Kind::Dialog) {
      Write("dialog", std::string(name) + " -> " + line.text);
      if (line.text == "ok") return DialogButton::Ok;
      // Besides "ok", only "draw" and "cancel" get past ParseScript, so anything other than "draw"
      // here is Cancel.
      return line.text == "draw" ? DialogButton::Draw : DialogButton::Cancel;
    }
    const auto control = std::find_if(values.begin(), values.end(),
                                      [&](const auto& v) { return v.first == line.control; });
    // Setting a control the dialog does not have ends the run, so a misspelled name cannot pass
    // unnoticed.
    if (control == values.end()) {
      throw InputClosed{"satır " + std::to_string(line.lineNumber) + ": " + std::string(name) +
                        " penceresinde '" + line.control + "' denetimi yok"};
    }
    control->second = line.text;
  }
}

void ScriptPort::ShowForm(std::string_view, const FormView& view) {
  std::string text = view.caption;
  for (const FormField& field : view.fields) {
    text += " | ";
    text += field.caption.empty() ? field.name : field.caption;
    if (!field.value.empty()) text += " " + field.value;
  }
  Write(view.tag, text);
}

std::optional<DialogButton> ScriptPort::TakeFormPress(std::string_view name, DialogValues& values) {
  const ScriptLine* line = Peek();
  // Unlike RunDialog, this does not wait: when the next line is not a set or dialog line the form
  // stays open and the script goes on with other input.
  if (!line || (line->kind != Kind::Set && line->kind != Kind::Dialog)) return std::nullopt;
  return RunDialog(name, values);
}

void ScriptPort::DrawXorPolyline(std::span<const WorldPoint> points, const XorPen& pen) {
  std::string text;
  // A prefix is written only for a pen other than the default, and "seçim" stands where the pen
  // has no colour of its own.
  if (pen != XorPen{}) {
    text = "pen " + (pen.colour ? std::to_string(*pen.colour) : std::string("seçim")) + '/' +
           std::to_string(pen.width) + (points.empty() ? "" : " ");
  }
  Write("xor", text + PolylineText(points));
}

// "band: fence 1.000,2.000 …" while a band shows, "band: -" when it goes.
void ScriptPort::ShowRubberBand(std::span<const WorldPoint> points, BandPen pen) {
  if (points.empty()) {
    Write("band", "-");
    return;
  }
  Write("band", std::string(pen == BandPen::Fence ? "fence " : "selection ") + PolylineText(points));
}

void ScriptPort::CommandStarted(int number) {
  Write("command", std::to_string(number));
}

void ScriptPort::CommandEnded(int number) {
  Write("end", std::to_string(number));
}

void ScriptPort::Redraw(RedrawScope scope) {
  Write("redraw", scope == RedrawScope::All ? "all" : "active");
}

void ScriptPort::CaptionsChanged() {
  Write("redraw", "captions");
}

void ScriptPort::RedrawArea(const ChangedArea& changed) {
  const WorldBox& area = changed.area;
  Write("redraw", "area " + FormatFixed(area.yMin, 3) + "," + FormatFixed(area.xMin, 3) + " " +
                      FormatFixed(area.yMax, 3) + "," + FormatFixed(area.xMax, 3));
}

void ScriptPort::DrawTerrainOverlay() {
  Write("redraw", "overlay");
}

void ScriptPort::Draw3dOverlay() {
  Write("redraw", "3d overlay");
}

void ScriptPort::Show3dWindow() {
  Write("window", "3D");
}

void ScriptPort::ShowProgress(std::string_view caption, int percent) {
  // Progress goes to the second stream, not the transcript, and is dropped when there is none.
  if (progress_) *progress_ << OneLine(caption) << ' ' << percent << "%\n";
}

bool ScriptPort::CancelRequested() {
  const ScriptLine* line = Peek();
  // Only a right click or an Esc key counts as a cancel, and only such a line is used up; any
  // other next line stays for the input that follows.
  const bool cancel = line && (line->kind == Kind::RightClick ||
                               (line->kind == Kind::Key && line->number == key::Esc));
  if (cancel) Take();
  return cancel;
}

}  // namespace varn
