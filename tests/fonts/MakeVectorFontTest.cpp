/*
 * Runs the font-making tool named by VARN_MAKE_FONT on Hershey sources from a system folder. Its
 * output must match, byte for byte, the font file of the same name under VARN_SOURCE_DATA_DIR. A
 * case is skipped when its source is not installed. A separate test requires the tool to fail when
 * given the wrong number of arguments.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/FileIo.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

const std::filesystem::path kHersheyFolder = "/usr/share/hershey-fonts";

struct CommittedFont {
  const char* source;
  const char* number;
  const char* name;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CommittedFont& c, std::ostream* out) {
  *out << c.source;
}

class MakeVectorFont : public ::testing::TestWithParam<CommittedFont> {};

// The committed font files are what the tool makes today, byte for byte.
TEST_P(MakeVectorFont, ReproducesTheCommittedFile) {
  const CommittedFont& font = GetParam();
  const auto source = kHersheyFolder / font.source;
  if (!std::filesystem::exists(source)) GTEST_SKIP() << "no " << source;
  const ScratchFolder folder;
  const auto made = folder / "made.fnt";
  // The arguments go in this order: source, font number, name and output file. A zero status from
  // std::system means the command succeeded.
  const std::string command = std::string(VARN_MAKE_FONT) + " " + source.string() + " " +
                              font.number + " " + font.name + " " + made.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto committed =
      std::filesystem::path(VARN_SOURCE_DATA_DIR) / (font.name + std::string(".fnt"));
  EXPECT_EQ(ReadWholeFile(made), ReadWholeFile(committed)) << font.name;
}

INSTANTIATE_TEST_SUITE_P(Committed, MakeVectorFont,
                         ::testing::Values(CommittedFont{"futural.jhf", "1", "velka"},
                                           CommittedFont{"rowmand.jhf", "2", "roman"}));

TEST(MakeVectorFontUsage, RefusesWrongArguments) {
  // The shell sends stderr to /dev/null, keeping the usage message out of the test log.
  const std::string command = std::string(VARN_MAKE_FONT) + " only-one 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace varn
