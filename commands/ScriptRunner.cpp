#include "commands/ScriptRunner.h"

#include <string>

#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"

namespace varn {
namespace {

// Why the dispatcher cannot run command `number`; empty when it can.
std::string RefusalOf(const CommandTable& commands, int number) {
  const CommandEntry* entry = commands.Find(number);
  if (!entry) return "bilinmeyen komut: " + std::to_string(number);
  if (!entry->handler) return "bu komut çalıştırılamıyor: " + std::to_string(number);
  return {};
}

}  // namespace

bool RunScript(Session& session, ScriptPort& port, std::ostream& transcript,
               const SaveProject& save) {
  const auto fail = [&](int lineNumber, const std::string& text) {
    transcript << "error: ";
    if (lineNumber > 0) transcript << "satır " << lineNumber << ": ";
    transcript << text << '\n';
    return false;
  };
  // A number the dispatcher cannot run would end at once and leave the rest
  // of the script acting on a state nobody meant; the script is refused
  // before anything runs.
  for (const ScriptLine& line : port.Unread()) {
    if (line.kind != ScriptLine::Kind::Command) continue;
    if (const std::string refusal = RefusalOf(session.commands, line.number); !refusal.empty()) {
      return fail(line.lineNumber, refusal);
    }
  }
  try {
    while (port.Peek()) {
      const ScriptLine& line = port.Take();
      switch (line.kind) {
        case ScriptLine::Kind::Window:
          port.SetWindowSize(line.number, line.height);
          break;
        case ScriptLine::Kind::Command:
          SelectCommand(session, line.number);
          break;
        case ScriptLine::Kind::Save:
          if (const std::string error = save ? save(session) : "Açık proje yok"; !error.empty()) {
            return fail(line.lineNumber, error);
          }
          break;
        default:
          return fail(line.lineNumber, "bu girdiyi bekleyen komut yok");
      }
    }
  } catch (const InputClosed& closed) {
    return fail(0, closed.reason);
  }
  return true;
}

}  // namespace varn
