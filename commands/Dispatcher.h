#pragma once
// Selecting, running and ending numbered commands. Menus, keys and scripts
// never call a command directly: they select its number, and the dispatcher
// runs it inside a guard so that no failure leaves a command half running.

#include <string_view>

#include "port/InputEvent.h"

namespace varn {

struct Session;

inline constexpr int kFirstCommand = 10000;
inline constexpr int kLastCommand = 19999;

void SelectCommand(Session& session, int number);
// The hidden command edit: a number starts the dispatcher, keywords ask for
// redraws or abandon the command.
void WriteEdCommand(Session& session, std::string_view text);
void RunCommandLoop(Session& session);
void EndCommand(Session& session);
void EndViewOperation(Session& session);

// The next input for the running command. Throws CommandSuperseded when
// another command was selected (or the command abandoned) meanwhile.
InputEvent WaitCommandInput(Session& session);

}  // namespace varn
