#pragma once
// The main window's menus as data: each menu with its items in order, and
// the side bar's groups with their picture-indexed items. A numbered
// command's caption, side-bar picture and handler live in its entry of the
// command table; here it is only placed. The picture index decides what a
// side-bar item does: the command table names the commands' pictures, one
// table here the main window's own actions.

#include <optional>
#include <vector>

#include "app/UiTarget.h"

namespace varn {

class CommandTable;

struct MenuItem {
  // A command's item shows the caption of its entry in the command table
  // unless it has a wording of its own; an item without target is a separator.
  const char* caption = nullptr;
  UiTarget target{};
  const char* shortcut = nullptr;  // QKeySequence text, or nullptr
  bool checkable = false;
  bool needsProject = true;  // disabled while no project is open
};

struct Menu {
  const char* caption;
  std::vector<MenuItem> items;
  const char* submenuOf = nullptr;  // caption of the menu it hangs in
};

// Menus in menu-bar order; a menu with submenuOf appears inside that menu,
// at the end of its items.
const std::vector<Menu>& MainMenus();

struct SideBarItem {
  const char* caption;
  int picture;
};
struct SideBarGroup {
  const char* caption;
  std::vector<SideBarItem> items;
};
// "Proje", "Görüntü", "Düzeltme", "Üçgen", "Münhani" in their designed order.
const std::vector<SideBarGroup>& SideBarGroups();

// What the side-bar item with this picture does; nothing for an index that
// has no action.
UiTarget SideBarTarget(int picture, const CommandTable& commands);

// The caption an item shows: its own, or its command's.
const char* ItemCaption(const MenuItem& item, const CommandTable& commands);

// Whether choosing the target does something: a command with a handler or
// an action the main window has built. Menus and the side bar disable the
// rest, so nothing enabled ends silently.
bool TargetHandled(const UiTarget& target, const CommandTable& commands);

}  // namespace varn
