#pragma once
// The helpers commands use to talk to the user, on top of the port: prompts,
// questions with the program's key table, typed values and coordinate pairs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "port/InputEvent.h"

namespace varn {

struct Session;

// Shows the prompt and returns it, so a command can keep it as SavedPrompt.
std::string ShowPrompt(Session& session, std::string_view text);
// The gauge at 0 with this caption.
void ShowProgressText(Session& session, std::string_view text);
bool CancelRequested(Session& session);
// Shows the TIN edits made since the last call in every window: the part of
// the plan they touched, or the whole plan when that part cannot be told.
void ShowTinChanges(Session& session);

// The status-bar key table: 'E' (yes), 'H' (no), or nullopt for an input that
// decides nothing and is dropped.
std::optional<char> YesNoFromEvent(const InputEvent& event);
// 'E' at once when confirmation is off ("Onay"), otherwise asks.
char AskYesNo(Session& session, std::string_view question);
char AskYesNoAlways(Session& session, std::string_view question);
bool ConfirmDialog(Session& session, std::string_view text);

// The text a key puts into the input dialog when typing began in a window
// (keypad digits, plus, minus and point); empty for any other key.
std::string PrefillText(int key);
// The input dialog, shown again until its text is a whole number (a decimal
// number) or it is cancelled. Pre-filled from the remembered key, which is
// then forgotten.
std::optional<std::int32_t> PromptInteger(Session& session, std::string_view label);
std::optional<double> PromptReal(Session& session, std::string_view label);

struct CoordinatePair {
  double y = 0;  // the first number typed: easting
  double x = 0;  // the second: northing
};
// "Y,X" split at the first comma, or the message to show: CAD 1000 without
// a comma, CAD 1001 when a half is no number.
std::variant<CoordinatePair, std::string_view> ParseCoordinatePair(std::string_view text);

void SetPickCursor(Session& session);
void SetWindowsCursor(Session& session, int cursor);

}  // namespace varn
