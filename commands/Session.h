#pragma once
// Everything one open project and its editing need, in one place: the entity
// tables, the command state and the port to the user. Commands get the
// session by reference; nothing of it is global.

#include <filesystem>

#include "commands/CommandState.h"
#include "commands/CommandTable.h"
#include "contours/ContourSettings.h"
#include "model/Project.h"
#include "port/InteractionPort.h"
#include "terrain/TinStore.h"

namespace varn {

struct Session {
  explicit Session(InteractionPort& port, CommandTable table = CommandTable::Standard())
      : port(port), commands(std::move(table)) {}

  InteractionPort& port;
  CommandTable commands;
  CommandState command;
  Project project;
  TinStore tin{project};
  ContourSettings contours;
  // The open project's file; empty while none is open.
  std::filesystem::path projectPath;
};

}  // namespace varn
