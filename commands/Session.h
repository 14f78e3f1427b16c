#pragma once
// Everything one open project and its editing need, in one place: the entity
// tables, the command state and the port to the user. Commands get the
// session by reference; nothing of it is global.

#include "commands/CommandState.h"
#include "commands/CommandTable.h"
#include "commands/InteractionPort.h"
#include "model/Project.h"

namespace varn {

struct Session {
  explicit Session(InteractionPort& port, CommandTable table = CommandTable::Standard())
      : port(port), commands(std::move(table)) {}

  InteractionPort& port;
  CommandTable commands;
  CommandState command;
  Project project;
};

}  // namespace varn
