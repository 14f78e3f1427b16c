#include "commands/ScriptRunner.h"

#include "commands/Dispatcher.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"

namespace varn {

bool RunScript(Session& session, ScriptPort& port, std::ostream& transcript,
               const SaveProject& save) {
  const auto fail = [&](int lineNumber, const std::string& text) {
    transcript << "error: ";
    if (lineNumber > 0) transcript << "satır " << lineNumber << ": ";
    transcript << text << '\n';
    return false;
  };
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
