#pragma once
// The numbered commands the dispatcher can run: each number with the menu
// caption that selects it and, once its command is built, its handler.

#include <functional>
#include <map>
#include <string>

namespace varn {

struct Session;

// The graphics window's keys (Ctrl+B, Delete, Ctrl+Z, …) run as commands so
// they can wait for picks like any other; these numbers have no menu item.
inline constexpr int kFirstWindowKeyCommand = 19100;
inline constexpr int kLastWindowKeyCommand = 19199;
inline constexpr bool IsWindowKeyCommand(int number) {
  return number >= kFirstWindowKeyCommand && number <= kLastWindowKeyCommand;
}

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
