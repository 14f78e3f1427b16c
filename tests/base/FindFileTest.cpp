/*
 * Tests FindExistingFile, which looks in a path's folder for a regular file matching the name
 * exactly apart from the case of its extension, and yields nothing when none matches or the folder
 * is missing.
 */
#include "base/FindFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>

#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

void Touch(const std::filesystem::path& path) {
  std::ofstream(path) << "x";
}

TEST(FindExistingFile, MatchesTheExtensionWhateverItsCase) {
  // In the third case "arazi.UCG" is first in name order because 'C' sorts before 'c' in byte
  // order; the part before the extension must match exactly, so "ARAZI.ucg" is not found, and
  // neither is a longer name or a longer extension.
  struct Case {
    std::initializer_list<const char*> present;
    const char* wanted;
    std::optional<std::string> found;
  } cases[] = {
      {{"arazi.ucg"}, "arazi.ucg", "arazi.ucg"},
      {{"arazi.UCG"}, "arazi.ucg", "arazi.UCG"},
      {{"arazi.Ucg", "arazi.UCG"}, "arazi.ucg", "arazi.UCG"},  // first in name order
      {{"arazi.UCG", "arazi.ucg"}, "arazi.ucg", "arazi.ucg"},  // the exact spelling wins
      {{"ARAZI.ucg", "arazi2.ucg", "arazi.ucgx"}, "arazi.ucg", std::nullopt},
      {{"proje.v2.UPN"}, "proje.v2.upn", "proje.v2.UPN"},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case, so files made for one case cannot answer the next.
    const ScratchFolder folder;
    for (const char* name : c.present) Touch(folder / name);
    const auto found = FindExistingFile(folder / c.wanted);
    ASSERT_EQ(found.has_value(), c.found.has_value()) << c.wanted;
    if (c.found) {
      EXPECT_EQ(*found, folder / *c.found);
    }
  }
}

TEST(FindExistingFile, IgnoresFoldersAndMissingFolders) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder / "arazi.UCG");
  EXPECT_EQ(FindExistingFile(folder / "arazi.ucg"), std::nullopt);
  EXPECT_EQ(FindExistingFile(folder / "yok" / "arazi.ucg"), std::nullopt);
}

}  // namespace
}  // namespace varn
