/*
 * Checks that the committed default libraries match what the symbol-making tool produces from the
 * committed source, that their decoded content holds the expected line types and symbols, and that
 * the tool rejects sources it cannot use. The tool runs as an outside command, and its exit status
 * is the only result read. Its outputs go to a scratch folder, so the data directory is never
 * written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/FileIo.h"
#include "symbols/LineTypeLibrary.h"
#include "symbols/SymbolLibraryFormat.h"
#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

const std::filesystem::path kData = VARN_SOURCE_DATA_DIR;
const std::filesystem::path kSource = VARN_SYMBOL_SOURCE;

int MakeSymbols(const std::filesystem::path& source, const std::filesystem::path& lineTypes,
                const std::filesystem::path& symbols) {
  // Standard error goes to /dev/null so that the refused sources below leave no noise in test
  // output. The status from std::system is only compared with zero.
  const std::string command = std::string(VARN_MAKE_SYMBOLS) + " " + source.string() + " " +
                              lineTypes.string() + " " + symbols.string() + " 2>/dev/null";
  return std::system(command.c_str());
}

// The committed libraries are what the tool makes from the committed source.
TEST(DefaultLibraries, AreWhatTheToolMakesFromItsSource) {
  const ScratchFolder folder;
  // This is an assertion rather than an expectation, so the byte comparisons never run against
  // files the tool did not write.
  ASSERT_EQ(MakeSymbols(kSource, folder / "made.SBI", folder / "made.SBI5"), 0);
  EXPECT_EQ(ReadWholeFile(folder / "made.SBI"), ReadWholeFile(kData / "VELKA.SBI"));
  EXPECT_EQ(ReadWholeFile(folder / "made.SBI5"), ReadWholeFile(kData / "VELKA.SBI5"));
}

TEST(DefaultLibraries, HoldTheLineTypesOfAMap) {
  const auto library = DecodeLineTypes(ReadWholeFile(kData / "VELKA.SBI"));
  ASSERT_TRUE(library);
  // LineTypeStart gives -1 for a type with no start record, so a value above zero shows that each
  // of types 1 to 8 is defined.
  for (int type = 1; type <= 8; ++type) EXPECT_GT(library->LineTypeStart(type), 0) << type;
}

TEST(DefaultLibraries, NumberTheSymbolsByPositionTreeFirstThenPole) {
  const auto library = DecodeSymbolLibrary(ReadWholeFile(kData / "VELKA.SBI5"));
  ASSERT_TRUE(library);
  ASSERT_EQ(library->SymbolCount(), 8);
  EXPECT_EQ(library->symbols[0].description, "Ağaç");
  EXPECT_EQ(library->symbols[1].description, "Direk");
  // Symbols are numbered by their one-based place in the list. Each must have at least one
  // instruction and a non-empty extent on both axes, with min strictly below max.
  for (int position = 1; position <= library->SymbolCount(); ++position) {
    const SymbolItem& item = library->symbols[static_cast<std::size_t>(position - 1)];
    EXPECT_EQ(item.number, position);
    EXPECT_FALSE(library->InstructionsOf(position).empty()) << position;
    EXPECT_LT(item.minA, item.maxA) << position;
    EXPECT_LT(item.minB, item.maxB) << position;
  }
}

struct BadSource {
  const char* what;
  const char* text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadSource& c, std::ostream* out) {
  *out << c.what;
}

class MakeSymbolsRefuses : public ::testing::TestWithParam<BadSource> {};

TEST_P(MakeSymbolsRefuses, ASourceTheProgramCouldNotUse) {
  const ScratchFolder folder;
  std::ofstream(folder / "bad.txt") << GetParam().text;
  EXPECT_NE(MakeSymbols(folder / "bad.txt", folder / "a.SBI", folder / "a.SBI5"), 0)
      << GetParam().what;
  // Only the line-type output is checked, so a refused source must leave no line-type file behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "a.SBI"));
}

// Each source breaks one rule: an unknown instruction word, a first symbol numbered 2, a line type
// beyond the accepted range, a line type that moves before its start record, a non-integer
// line-type value, a zero divisor, an instruction short a number, an over-long description, and an
// instruction before any item.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeSymbolsRefuses,
    ::testing::Values(BadSource{"unknown word", "symbol 1 A\nmove 0 0\ncurve 1 2\n"},
                      BadSource{"symbol out of order", "symbol 2 A\nmove 0 0\n"},
                      BadSource{"line type 91", "linetype 91\nstart 0 0\n"},
                      BadSource{"run without start", "linetype 1\nmove 0 0\n"},
                      BadSource{"fraction in a line type", "linetype 1\nstart 0.5 0\n"},
                      BadSource{"divisor 0", "linetype 1\nstart 0 0\nscale 0 1\n"},
                      BadSource{"missing number", "symbol 1 A\nline 1\n"},
                      BadSource{"long description", "symbol 1 Çok uzun bir açıklama metni\n"},
                      BadSource{"instruction outside an item", "move 0 0\n"}));

}  // namespace
}  // namespace varn
