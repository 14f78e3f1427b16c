/*
 * Checks the static menu and side-bar tables against the standard command table. Every command
 * except the window keys must have a menu item. Command items must show their entry's caption
 * unless they carry their own. An entry whose handler is empty counts as unhandled, and each
 * side-bar picture must map to the expected target.
 */
#include "app/MenuTable.h"

#include <gtest/gtest.h>

#include <set>

#include "commands/CommandTable.h"

namespace varn {
namespace {

// Collects the numbers of items that target a command or a view operation; action and empty items
// are skipped. The set drops repeats, so a number placed on two items counts once.
std::set<int> MenuNumbers() {
  std::set<int> numbers;
  for (const Menu& menu : MainMenus()) {
    for (const MenuItem& item : menu.items) {
      if (item.target.kind == UiTarget::Kind::Command ||
          item.target.kind == UiTarget::Kind::ViewOperation) {
        numbers.insert(item.target.number);
      }
    }
  }
  return numbers;
}

// The graphics window's keys (Ctrl+B, Delete, Ctrl+Z, …) run as commands
// numbered 19100 to 19199 so they can wait for picks like any other; they
// have no menu item.
bool IsWindowKeyCommand(int number) {
  // Both bounds are inclusive.
  return number >= 19100 && number <= 19199;
}

TEST(MenuTableTest, EveryCommandOfTheProgramHasAMenuItem) {
  const std::set<int> numbers = MenuNumbers();
  const CommandTable table = CommandTable::Standard();
  for (const auto& [number, entry] : table.Entries()) {
    if (IsWindowKeyCommand(number)) continue;
    EXPECT_TRUE(numbers.contains(number)) << number << " " << entry.caption;
  }
}

TEST(MenuTableTest, CommandItemsShowTheirEntrysCaption) {
  const CommandTable table = CommandTable::Standard();
  for (const Menu& menu : MainMenus()) {
    for (const MenuItem& item : menu.items) {
      if (item.target.kind != UiTarget::Kind::Command &&
          item.target.kind != UiTarget::Kind::ViewOperation) {
        continue;
      }
      const CommandEntry* entry = table.Find(item.target.number);
      ASSERT_NE(entry, nullptr) << item.target.number;
      // 13300 has a second item of its own wording.
      if (item.caption) {
        EXPECT_EQ(item.target.number, 13300);
        continue;
      }
      // Otherwise ItemCaption must give the entry's caption. STREQ compares the text, not the
      // pointers.
      EXPECT_STREQ(ItemCaption(item, table), entry->caption.c_str());
    }
  }
}

// An entry without a handler is disabled wherever it is placed; the standard
// table has none, so the test registers one.
TEST(MenuTableTest, ACommandWithoutAHandlerIsNotHandled) {
  CommandTable table = CommandTable::Standard();
  EXPECT_TRUE(TargetHandled(UiTarget::Command(10208), table));
  // Registering 10208 again with an empty handler makes the same number unhandled.
  table.Register(10208, "&Refrerans Proje", 19, {});
  EXPECT_FALSE(TargetHandled(UiTarget::Command(10208), table));
  // A number that is not in the table is not handled either.
  EXPECT_FALSE(TargetHandled(UiTarget::Command(17777), table));
}

TEST(MenuTableTest, EverySideBarPictureHasItsAction) {
  // Action rows expect number 0, and picture 7 expects no target at all.
  const struct {
    int picture;
    UiTarget::Kind kind;
    int number;
  } cases[] = {
      {0, UiTarget::Kind::Action, 0},
      {2, UiTarget::Kind::ViewOperation, 10120},
      {5, UiTarget::Kind::ViewOperation, 10201},
      {10, UiTarget::Kind::ViewOperation, 10124},
      {33, UiTarget::Kind::Command, 14401},
      {40, UiTarget::Kind::Command, 14402},
      {43, UiTarget::Kind::Command, 14502},
      {44, UiTarget::Kind::Command, 14505},
      {45, UiTarget::Kind::Command, 14501},
      {46, UiTarget::Kind::Command, 14504},
      {47, UiTarget::Kind::Command, 14503},
      {60, UiTarget::Kind::Action, 0},
      {7, UiTarget::Kind::Nothing, 0},
  };
  const CommandTable table = CommandTable::Standard();
  for (const auto& c : cases) {
    const UiTarget target = SideBarTarget(c.picture, table);
    EXPECT_EQ(target.kind, c.kind) << c.picture;
    EXPECT_EQ(target.number, c.number) << c.picture;
  }
  // Every picture placed in a side-bar group must map to some target, so a picture like 7 must not
  // be placed in any group.
  for (const SideBarGroup& group : SideBarGroups()) {
    for (const SideBarItem& item : group.items) {
      EXPECT_NE(SideBarTarget(item.picture, table).kind, UiTarget::Kind::Nothing) << item.caption;
    }
  }
}

}  // namespace
}  // namespace varn
