/*
 * Routes prompts, progress, cancel checks, questions and dialogs to the session's port, alongside
 * the plain helpers beneath them: the yes/no key table, keypad prefill text and coordinate-pair
 * parsing. The typed-value prompts share one loop. It seeds the dialog from the key remembered in
 * the command state and clears that key so it is used once.
 */
#include "commands/Interaction.h"

#include "base/Numbers.h"
#include "commands/CursorInput.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "port/Keys.h"

namespace varn {
namespace {

// Re-shows the input dialog until `parse` accepts its text; a rejected text
// stays in the edit for the user to correct.
template <class Parse>
auto PromptUntilValid(Session& session, std::string_view label, Parse parse)
    -> decltype(parse(std::string_view())) {
  // The remembered key is cleared before the first dialog, so a later prompt in the same command
  // starts empty.
  std::string text = PrefillText(session.command.RememberedKey);
  session.command.RememberedKey = 0;
  for (;;) {
    const std::optional<std::string> answer = session.port.InputText(label, text);
    // Cancelling gives nullopt; the return type is whatever optional type `parse` returns.
    if (!answer) return std::nullopt;
    if (const auto value = parse(*answer)) return value;
    // The rejected text becomes the next dialog's starting text.
    text = *answer;
  }
}

}  // namespace

std::string ShowPrompt(Session& session, std::string_view text) {
  session.port.ShowPrompt(text);
  return std::string(text);
}

void ShowTinChanges(Session& session) {
  const TinChanges changes = session.tin.TakeChanges();
  // A whole-plan change redraws everything, otherwise only a non-empty changed area is redrawn;
  // with no change nothing is redrawn.
  if (changes.wholePlan) {
    session.port.Redraw(RedrawScope::All);
  } else if (!changes.area.Empty()) {
    session.port.RedrawArea(changes);
  }
}

void ShowProgressText(Session& session, std::string_view text) {
  session.port.ShowProgress(text, 0);
}

bool CancelRequested(Session& session) {
  return session.port.CancelRequested();
}

std::optional<char> YesNoFromEvent(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  // A pick means yes and a right click means no; any other non-key event decides nothing.
  if (event.kind == Kind::Pick) return 'E';
  if (event.kind == Kind::RightClick) return 'H';
  if (event.kind != Kind::Key) return std::nullopt;
  switch (event.key) {
    case key::Enter:
    case key::Down:
    // Keys are offsets from base codes: Digit0 + 1 is the 1 key, LetterA + ('E' - 'A') is the E
    // key, F1 + 9 is F10 and Numpad0 + 5 is keypad 5.
    case key::Digit0 + 1:
    case key::LetterA + ('E' - 'A'):
    case key::LetterA + ('Y' - 'A'):
    case key::Numpad0 + 1:
    case key::Numpad0 + 5:
    case key::F1 + 9:
      return 'E';
    case key::Esc:
    case key::Up:
    case key::Digit0:
    case key::LetterA + ('H' - 'A'):
    case key::LetterA + ('N' - 'A'):
    case key::Numpad0:
    case key::Numpad0 + 8:
    case key::Decimal:
      return 'H';
    default:
      return std::nullopt;
  }
}

char AskYesNo(Session& session, std::string_view question) {
  // With confirmation off, every question counts as answered yes without being shown.
  if (!session.project.Parameters.Flag(ProjectParameters::kConfirmEnabled)) return 'E';
  return AskYesNoAlways(session, question);
}

char AskYesNoAlways(Session& session, std::string_view question) {
  return session.port.AskStatusQuestion(question);
}

bool ConfirmDialog(Session& session, std::string_view text) {
  return session.port.ConfirmDialog(text);
}

std::string PrefillText(int code) {
  // Keypad 0 to 9 give their digit, so for example Numpad0 + 7 gives "7".
  if (code >= key::Numpad0 && code <= key::Numpad0 + 9) {
    return std::string(1, static_cast<char>('0' + code - key::Numpad0));
  }
  if (code == key::Add) return "+";
  if (code == key::Subtract) return "-";
  if (code == key::Decimal) return ".";
  return "";
}

std::optional<std::int32_t> PromptInteger(Session& session, std::string_view label) {
  return PromptUntilValid(session, label, [](std::string_view t) { return ParseInteger(t); });
}

std::optional<double> PromptReal(Session& session, std::string_view label) {
  return PromptUntilValid(session, label, [](std::string_view t) { return ParseReal(t); });
}

std::variant<CoordinatePair, std::string_view> ParseCoordinatePair(std::string_view text) {
  // Only the first comma splits, so with "1,2,3" the text "2,3" is handed whole to ParseReal as
  // the x half.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return CadMessage(Cad::kNoComma);
  const auto y = ParseReal(text.substr(0, comma));
  const auto x = ParseReal(text.substr(comma + 1));
  if (!y || !x) return CadMessage(Cad::kBadPair);
  return CoordinatePair{*y, *x};
}

void SetPickCursor(Session& session) {
  session.port.SetWindowsCursor(PickAperture(session));
}

void SetWindowsCursor(Session& session, int cursor) {
  session.port.SetWindowsCursor(cursor);
}

}  // namespace varn
