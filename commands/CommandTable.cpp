/*
 * Keeps a map from command number to one entry holding the caption, picture, key and handler.
 * Standard fills it by calling each command file's Register function in turn. Menus and the side
 * bar look entries up by number, by picture or by key. Registering a number that is already taken
 * replaces its whole entry.
 */
#include "commands/CommandTable.h"

#include <utility>

#include "commands/ContourCommands.h"
#include "commands/EdgeSwapCommands.h"
#include "commands/ElementSearch.h"
#include "commands/FenceCommands.h"
#include "commands/InfoCommand.h"
#include "commands/InquiryCommands.h"
#include "commands/LayerChange.h"
#include "commands/LayerDialog.h"
#include "commands/NamedViews.h"
#include "commands/PointEditCommands.h"
#include "commands/ReferenceDialog.h"
#include "commands/TinFileCommands.h"
#include "commands/TriangleCancelCommands.h"
#include "commands/UndoCommands.h"
#include "commands/View3dCommand.h"
#include "commands/ViewCommands.h"

namespace varn {

// Because each Register call replaces an entry of the same number, a command file registered later
// wins if two files claim one number.
CommandTable CommandTable::Standard() {
  CommandTable table;
  RegisterTinFileCommands(table);
  RegisterView3dCommand(table);
  RegisterContourCommands(table);
  RegisterViewCommands(table);
  RegisterFenceCommands(table);
  RegisterTriangleCancelCommands(table);
  RegisterPointEditCommands(table);
  RegisterEdgeSwapCommands(table);
  RegisterUndoCommands(table);
  RegisterInquiryCommands(table);
  RegisterLayerChangeCommand(table);
  RegisterLayerDialogCommand(table);
  RegisterInfoCommand(table);
  RegisterElementSearchCommands(table);
  RegisterReferenceCommand(table);
  RegisterNamedViewsCommand(table);
  return table;
}

// A menu-only command: no side-bar picture and no key.
void CommandTable::Register(int number, std::string caption, CommandHandler handler) {
  Register(number, std::move(caption), kNoPicture, std::move(handler));
}

void CommandTable::Register(int number, std::string caption, int picture, CommandHandler handler) {
  // The key is left empty, so NumberOfKey never returns a command registered this way.
  entries_[number] = CommandEntry{std::move(caption), picture, "", std::move(handler)};
}

void CommandTable::RegisterKey(int number, std::string key, CommandHandler handler) {
  // The key text serves as the caption too, and no picture selects it.
  entries_[number] = CommandEntry{key, kNoPicture, key, std::move(handler)};
}

// map::operator[] adds a default entry (empty caption, kNoPicture, empty key) when the number has
// none, so the handler is stored either way.
void CommandTable::SetHandler(int number, CommandHandler handler) {
  entries_[number].handler = std::move(handler);
}

// The pointer stays valid when other numbers are registered, because std::map does not move its
// elements.
const CommandEntry* CommandTable::Find(int number) const {
  const auto it = entries_.find(number);
  return it == entries_.end() ? nullptr : &it->second;
}

// An entry whose std::function is empty counts as not handled, and so does a number without an
// entry.
bool CommandTable::Handles(int number) const {
  const CommandEntry* entry = Find(number);
  return entry != nullptr && static_cast<bool>(entry->handler);
}

// kNoPicture is refused first; otherwise every entry without a picture would match it. When two
// entries share a picture, the lowest number wins, since the map iterates in ascending order.
std::optional<int> CommandTable::NumberOfPicture(int picture) const {
  if (picture == kNoPicture) return std::nullopt;
  for (const auto& [number, entry] : entries_) {
    if (entry.picture == picture) return number;
  }
  return std::nullopt;
}

// An empty key is refused because every entry made by Register has an empty key and would
// otherwise match.
std::optional<int> CommandTable::NumberOfKey(std::string_view key) const {
  if (key.empty()) return std::nullopt;
  for (const auto& [number, entry] : entries_) {
    if (entry.key == key) return number;
  }
  return std::nullopt;
}

}  // namespace varn
