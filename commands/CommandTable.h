#pragma once
// The command registry: every numbered command the dispatcher can run, each
// in one entry with its caption, the side-bar picture and the graphics
// window's key that select it, and its handler. The menus place commands by
// number and take the rest from here; a command whose entry has no handler
// is disabled in every menu and side bar, and scripts refuse its number.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varn {

struct Session;

inline constexpr int kNoPicture = -1;

using CommandHandler = std::function<void(Session&)>;

struct CommandEntry {
  std::string caption;       // as its menu item shows it, '&' before the accelerator
  int picture = kNoPicture;  // the side-bar picture that selects it
  std::string key;           // the graphics window's key, as Qt's portable text ("Ctrl+Z")
  CommandHandler handler;    // empty: refused by scripts, disabled in menus
};

class CommandTable {
 public:
  // Every command of the program: its entries come from the Register
  // functions of the command files.
  static CommandTable Standard();

  // Adds the entry, or replaces the one of this number: a command of the
  // menus, one the side bar's `picture` selects too, or one of the graphics
  // window's keys (its caption is the key).
  void Register(int number, std::string caption, CommandHandler handler);
  void Register(int number, std::string caption, int picture, CommandHandler handler);
  void RegisterKey(int number, std::string key, CommandHandler handler);
  // Gives an entry its handler (tests put stand-ins in).
  void SetHandler(int number, CommandHandler handler);
  const CommandEntry* Find(int number) const;
  // Whether the number has an entry with a handler.
  bool Handles(int number) const;
  std::optional<int> NumberOfPicture(int picture) const;
  std::optional<int> NumberOfKey(std::string_view key) const;
  const std::map<int, CommandEntry>& Entries() const { return entries_; }

 private:
  std::map<int, CommandEntry> entries_;
};

}  // namespace varn
