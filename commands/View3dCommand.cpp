/*
 * Registers command 13300. When there is a project path and the TIN has at least one triangle, it
 * rewrites the project's triangle file, then shows the 3D window and ends the command.
 */
#include "commands/View3dCommand.h"

#include <stdexcept>

#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Session.h"

namespace varn {

void Open3dViewCommand(Session& session) {
  if (!session.projectPath.empty() && session.tin.TriangleCount() > 0) {
    try {
      session.tin.WriteUxyz(session.projectPath);
    } catch (const std::runtime_error& e) {
      // The window still opens, on the file written before.
      session.port.Message(e.what());
    }
  }
  session.port.Show3dWindow();
  EndCommand(session);
}

void RegisterView3dCommand(CommandTable& table) {
  table.Register(13300, "&3D", 22, Open3dViewCommand);
}

}  // namespace varn
