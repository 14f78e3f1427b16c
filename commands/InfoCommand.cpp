/*
 * Runs the entity information command: a loop alternates between draining the dialog's button
 * presses and reading cursor input, and each act input searches for entities under the cursor.
 * InfoSession holds the state that picking and pressing share: the subject shown, the panel last
 * built for it, the "Aktif Yap" flag and the XOR outline on screen. Its destructor removes the
 * outline and hides the dialog. ConfirmationOn forces the confirmation setting on for the
 * command's length so the yes/no question after each find is asked, then puts the saved value
 * back.
 */
#include "commands/InfoCommand.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "commands/CommandTable.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/InfoChange.h"
#include "commands/InfoPick.h"
#include "commands/Interaction.h"
#include "model/SelectionShapes.h"
#include "commands/Session.h"
#include "terrain/PickPoint.h"

namespace varn {
namespace {

constexpr std::string_view kPrompt = "ELEMAN BİLGİ > Cursor ı elemanın üzerine getir, <Enter> e bas..";
constexpr std::string_view kNoAperture = "Yaklaşım=0,Değiştiriniz..";

class InfoSession {
 public:
  explicit InfoSession(Session& session) : s_(session) {}
  // Leaving the command by any way hides the dialog and the outline.
  ~InfoSession() {
    Unmark();
    s_.port.HideForm(kInfoDialog);
  }
  InfoSession(const InfoSession&) = delete;
  InfoSession& operator=(const InfoSession&) = delete;

  void Pick() {
    const ViewRecord view = s_.port.ActiveView();
    const WorldPoint cursor = ScreenToWorld(view, view.MouseX, view.MouseY);
    const double reach = PickDistance(view, PickAperture(s_));
    // Groups are tried in kInfoOrder. A group that yields a hit ends the search there, so a later
    // group is reached only when every earlier searched group had nothing under the cursor.
    for (const InfoGroup group : kInfoOrder) {
      if (!InfoGroupSearched(s_.project, group)) continue;
      bool shownAny = false;
      int after = 0;
      // `after` carries the last hit's index so the next search starts past it; each 'E' answer
      // walks on to the next entity of the same group at this place, until none is left.
      for (;;) {
        const std::optional<InfoSubject> hit =
            NextUnderCursor(s_.project, group, after, cursor, reach);
        if (!hit) break;
        shownAny = true;
        after = hit->index;
        Show(*hit);
        const bool more = AskYesNo(s_, InfoQuestion(group)) == 'E';
        ShowPrompt(s_, kPrompt);
        // Any answer but 'E' ends the pick with the last entity still shown and outlined.
        if (!more) return;
      }
      if (shownAny) return;
    }
  }

  // The dialog's buttons pressed since the last input.
  void TakePresses() {
    for (;;) {
      // The values start from the panel as built, for the port to overwrite with what the user
      // edited.
      DialogValues values = ValuesOf(view_);
      const std::optional<DialogButton> button = s_.port.TakeFormPress(kInfoDialog, values);
      if (!button) return;
      // The check box is read on every press, Cancel included, so Hide and later Show both act on
      // its latest state.
      active_ = Value(values, "cbAktif") == "1";
      if (*button == DialogButton::Cancel) {
        Hide(values);
        continue;
      }
      // Presses that come while nothing is shown, such as after a Cancel, are taken and dropped.
      if (!shown_) continue;
      // A refused change leaves panel and outline as they were, so the user can correct the field
      // and press again.
      if (const std::optional<std::string> message = ChangeFromInfo(s_, *shown_, values)) {
        s_.port.Message(*message);
        continue;
      }
      // The windows were drawn afresh, without the outline.
      marked_.clear();
      // The panel is rebuilt from the changed project, so derived values such as lengths and the
      // layer name follow the edit.
      view_ = InfoPanel(s_.project, *shown_, active_);
      s_.port.ShowForm(kInfoDialog, view_);
    }
  }

 private:
  // A control that is not among the values gives an empty text, which reads as unticked for
  // "cbAktif".
  static std::string Value(const DialogValues& values, std::string_view name) {
    for (const auto& [control, text] : values) {
      if (control == name) return text;
    }
    return {};
  }

  void Show(const InfoSubject& subject) {
    // The previous outline is XORed away first; the old one would otherwise stay on screen beside
    // the new one.
    Unmark();
    shown_ = subject;
    Mark(subject);
    view_ = InfoPanel(s_.project, subject, active_);
    s_.port.ShowForm(kInfoDialog, view_);
    // With "Aktif Yap" ticked, the found entity's layer becomes active at once, and a text also
    // hands over its font, width, italic and centring (`all` is true).
    if (!active_) return;
    MakeActiveLayer(s_, InfoLayer(s_.project, subject));
    if (subject.kind == EntityKind::Text) TakeTextDefaults(s_, ValuesOf(view_), true);
  }

  // "FormHide": with "&Aktif Yap" the panel's layer becomes the active one
  // and a text's height and angle the text defaults.
  void Hide(const DialogValues& values) {
    if (active_ && shown_) {
      // The layer is taken from the edited field, not the record; text that does not parse becomes
      // 0, which MakeActiveLayer leaves alone.
      MakeActiveLayer(s_, ParseInteger(Value(values, "edTabaka")).value_or(0));
      if (shown_->kind == EntityKind::Text) TakeTextDefaults(s_, values, false);
    }
    Unmark();
    shown_.reset();
    s_.port.HideForm(kInfoDialog);
  }

  // Lines, elements, regions and images are outlined in the selection
  // colour, a region at width 2 and an image at the selection width; points,
  // symbols and texts are not.
  void Mark(const InfoSubject& subject) {
    if (subject.kind == EntityKind::Point || subject.kind == EntityKind::TraversePoint ||
        subject.kind == EntityKind::TriangulationPoint || subject.kind == EntityKind::Symbol ||
        subject.kind == EntityKind::Text) {
      return;
    }
    const std::optional<EntityShape> shape = ShapeOf(s_.project, subject.kind, subject.index);
    // A path of fewer than two points has nothing to outline.
    if (!shape || shape->path.size() < 2) return;
    marked_ = shape->path;
    // A closed shape repeats its first point so the outline closes.
    if (shape->closed) marked_.push_back(marked_.front());
    // The pen is reset each time so a region's width 2 does not carry over to the next outline.
    markPen_ = {};
    if (subject.kind == EntityKind::Region) markPen_.width = 2;
    if (subject.kind == EntityKind::Image) {
      // The setting is clamped to 1..10, so 0 draws at 1 and 25 at 10.
      markPen_.width = std::clamp<int>(
          s_.project.Parameters.raw.Get(ProjectParameters::kSelectionLineWidth), 1, 10);
    }
    s_.port.DrawXorPolyline(marked_, markPen_);
  }

  void Unmark() {
    if (marked_.empty()) return;
    // The same points with the same pen XOR the outline back off the screen.
    s_.port.DrawXorPolyline(marked_, markPen_);
    marked_.clear();
  }

  Session& s_;
  std::optional<InfoSubject> shown_;
  FormView view_;
  bool active_ = false;
  std::vector<WorldPoint> marked_;
  XorPen markPen_;
};

// The questions of the command are asked whatever the setting says.
class ConfirmationOn {
 public:
  explicit ConfirmationOn(Session& session)
      : p_(session.project.Parameters), saved_(p_.raw.Get(ProjectParameters::kConfirmEnabled)) {
    p_.raw.Set(ProjectParameters::kConfirmEnabled, 1);
  }
  ~ConfirmationOn() { p_.raw.Set(ProjectParameters::kConfirmEnabled, saved_); }
  ConfirmationOn(const ConfirmationOn&) = delete;
  ConfirmationOn& operator=(const ConfirmationOn&) = delete;

 private:
  ProjectParameters& p_;
  std::uint8_t saved_;
};

}  // namespace

void ShowEntityInfo(Session& session) {
  // With a zero aperture the command refuses to start and ends at once.
  if (PickAperture(session) == 0) {
    session.port.Message(kNoAperture);
    EndCommand(session);
    return;
  }
  // Declared before the session, so it is destroyed after it: the forced setting outlives the
  // dialog's last question.
  const ConfirmationOn confirmation(session);
  {
    // The inner scope ends the session, which hides the dialog and outline, before EndCommand
    // runs.
    InfoSession info(session);
    ShowPrompt(session, kPrompt);
    SetPickCursor(session);
    CursorTracker cursor;
    for (;;) {
      info.TakePresses();
      const CursorInput in = cursor.Next(session);
      // Inputs other than End and Act only move the cursor and loop on.
      if (in.kind == CursorInput::Kind::End) break;
      if (in.kind == CursorInput::Kind::Act) info.Pick();
    }
  }
  EndCommand(session);
}

void RegisterInfoCommand(CommandTable& table) {
  table.Register(kInfoCommand, "Bilgi", 24, ShowEntityInfo);
}

}  // namespace varn
