/*
 * Checks NamedPointMap::ParseLine on single lines. Each case is written in UTF-8 and converted
 * with Utf8ToCp1254 before parsing. The result must equal the expected optional entry, and the
 * line is printed on a mismatch.
 */
#include "terrain/NamedPointMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Cp1254.h"

namespace varn {
namespace {

TEST(NamedPointMap, ParseLine) {
  struct Case {
    std::string utf8Line;  // stored in the file as code page 1254
    // Empty means the line is rejected: it has no name, a non-digit in the number, an eleven-digit
    // number, or a tab as separator.
    std::optional<NamedPointEntry> entry;
  } cases[] = {
      {"200000001 P1", NamedPointEntry{200000001, "P1"}},
      {"  200000002    AB C  \r", NamedPointEntry{200000002, "AB C"}},
      {"300000000 N-12", NamedPointEntry{300000000, "N-12"}},
      // Ten characters, not ten bytes of UTF-8.
      {"200000003 ŞİŞLİĞÜÇÖĞÜNİRENGİ", NamedPointEntry{200000003, "ŞİŞLİĞÜÇÖĞ"}},
      {"200000004", std::nullopt},
      {"   200000004   ", std::nullopt},
      {"", std::nullopt},
      {"    ", std::nullopt},
      {"2000x0005 P5", std::nullopt},
      {"99999999999 P6", std::nullopt},
      {"200000007\tP7", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamedPointMap::ParseLine(Utf8ToCp1254(c.utf8Line)), c.entry) << c.utf8Line;
  }
}

}  // namespace
}  // namespace varn
