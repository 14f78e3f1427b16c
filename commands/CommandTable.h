#pragma once
// The numbered commands the dispatcher can run: each number with the menu
// caption that selects it and, once its command is built, its handler.

#include <functional>
#include <map>
#include <string>

namespace varn {

struct Session;
using CommandHandler = std::function<void(Session&)>;

struct CommandEntry {
  std::string caption;
  CommandHandler handler;  // empty: the dispatcher ends the command at once
};

class CommandTable {
 public:
  // The numbers of the program's menus and side bar, without handlers.
  static CommandTable Standard();

  void Register(int number, std::string caption, CommandHandler handler = {});
  void SetHandler(int number, CommandHandler handler);
  const CommandEntry* Find(int number) const;
  const std::map<int, CommandEntry>& Entries() const { return entries_; }

 private:
  std::map<int, CommandEntry> entries_;
};

}  // namespace varn
