#include "commands/Dispatcher.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "base/ArithmeticError.h"
#include "commands/Session.h"
#include "commands/SessionProblems.h"
#include "commands/ViewCommands.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

bool InCommandRange(int number) {
  return number >= kFirstCommand && number <= kLastCommand;
}

// A fault of the program: the user sees "Invalid Operation !", a debug build
// also where it came from.
void ShowInvalidOperation(Session& session, [[maybe_unused]] const char* origin) {
  std::string text(CadMessage(Cad::kInvalidOperation));
#ifndef NDEBUG
  if (origin != nullptr) text += std::string(" (") + origin + ")";
#endif
  session.port.Message(text);
}

// Runs one command. A switch unwinds through CommandSuperseded without ending
// anything; every other way out of a handler ends the command.
void RunGuarded(Session& session, int number) {
  const CommandEntry* entry = session.commands.Find(number);
  if (!entry || !entry->handler) {
    // Nothing to run (the paste key's 11211, for instance): end it rather
    // than select it again forever.
    EndCommand(session);
    return;
  }
  try {
    entry->handler(session);
  } catch (const CommandSuperseded&) {
    return;
  } catch (const InputClosed&) {
    EndCommand(session);
    throw;
  } catch (const ArithmeticError&) {
    // A value outside the range of its number type (an overflow, a pixel
    // beyond 32 bits): the command ends without a word.
    session.port.ResetScreenCursor();
    EndCommand(session);
  } catch (const std::exception& fault) {
    // Among them a table index outside its table: a fault, never silenced.
    session.port.ResetScreenCursor();
    ShowInvalidOperation(session, fault.what());
    EndCommand(session);
  } catch (...) {
    session.port.ResetScreenCursor();
    ShowInvalidOperation(session, nullptr);
    EndCommand(session);
  }
}

// Debug builds check the session's invariants after every command, so a
// command that breaks one is named at once.
void CheckAfterCommand([[maybe_unused]] const Session& session, [[maybe_unused]] int number) {
#ifndef NDEBUG
  for (const std::string& problem : SessionProblems(session)) {
    std::cerr << "komut " << number << " sonrası tutarsızlık: " << problem << '\n';
  }
#endif
}

void AbandonCommand(Session& session) {
  session.port.ShowPrompt("");
  session.command.CurrentCommand = 0;
  session.port.ClearPendingPoint();
  session.port.SetActiveWindowCursor(kDefaultCursor);
}

}  // namespace

void SelectCommand(Session& session, int number) {
  CommandState& state = session.command;
  if (number == state.RunningCommand) return;
  state.CurrentCommand = number;
  if (state.RunningCommand == 0) WriteEdCommand(session, std::to_string(number));
}

void WriteEdCommand(Session& session, std::string_view text) {
  CommandState& state = session.command;
  if (text.empty()) return;
  if (text == "REDRAW") {
    session.port.Redraw(RedrawScope::Active);
  } else if (text == "ALLREDRAW") {
    session.port.Redraw(RedrawScope::All);
  } else if (text == "SECREDRAW") {
    // Asks for nothing; kept because the shared core writes it.
  } else if (text == "SECREDRAWILK") {
    session.port.DrawTerrainOverlay();
  } else if (text == "OGLSECREDRAW") {
    session.port.Draw3dOverlay();
  } else if (text == "son") {
    AbandonCommand(session);
  } else if (InCommandRange(state.CurrentCommand) && state.RunningCommand == 0) {
    // The text itself is not read: the number is CurrentCommand. While a
    // command runs it picks up a switch by itself, and a second dispatcher
    // nested inside the first would run two commands at once.
    RunCommandLoop(session);
  }
}

void RunCommandLoop(Session& session) {
  CommandState& state = session.command;
  do {
    state.RunningCommand = state.CurrentCommand;
    session.port.CommandStarted(state.RunningCommand);
    const int number = state.RunningCommand;
    RunGuarded(session, number);
    CheckAfterCommand(session, number);
  } while (state.CurrentCommand != 0);
  // After "son" the loop ends without EndCommand; nothing runs any more.
  state.RunningCommand = 0;
}

void EndCommand(Session& session) {
  CommandState& state = session.command;
  // Whatever the command did to the TIN is whole now.
  session.tin.CommitEdits();
  session.port.ResetScreenCursor();
  state.LastCommand = state.CurrentCommand;
  session.port.CommandEnded(state.LastCommand);
  state.CurrentCommand = 0;
  state.RunningCommand = 0;
  session.port.ShowPrompt("");
  state.SavedPrompt.clear();
}

void EndViewOperation(Session& session) {
  session.port.SetWindowsCursor(kDefaultCursor);
  session.port.ResetScreenCursor();
  session.command.ViewOperation = 0;
  session.port.ClearPendingPoint();
  session.port.ShowPrompt("");
}

InputEvent WaitCommandInput(Session& session) {
  const CommandState& state = session.command;
  for (;;) {
    const InputEvent event = session.port.WaitInput();
    // View operations pass through a waiting command without ending it.
    if (event.kind == InputEvent::Kind::Command && IsViewOperation(event.command)) {
      RunTransparentViewOperation(session, event.command);
      continue;
    }
    if (event.kind == InputEvent::Kind::Command) SelectCommand(session, event.command);
    if (state.RunningCommand != state.CurrentCommand) throw CommandSuperseded{};
    if (event.kind != InputEvent::Kind::Command) return event;
  }
}

}  // namespace varn
