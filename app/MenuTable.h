#pragma once
// The main window's menus as data: each menu with its items in order, and
// the side bar's groups with their picture-indexed items. The picture index
// decides what a side-bar item does, so one table maps indices to targets.

#include <optional>
#include <vector>

#include "app/UiTarget.h"

namespace varn {

struct MenuItem {
  const char* caption = nullptr;  // nullptr: a separator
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
UiTarget SideBarTarget(int picture);

}  // namespace varn
