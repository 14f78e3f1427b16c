/*
 * Decodes the cell library fixtures and compares each one with a text listing of the symbols and
 * instructions it should produce. Broken or foreign inputs must come back with no library and a
 * non-empty problem. The low-level decoders for Radix-50 text, middle-endian 32-bit integers and
 * VAX doubles are also checked directly. Decoded numbers are floats, so they are compared with a
 * tolerance.
 */
#include "symbols/CellLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/FileIo.h"

namespace varn {
namespace {

const std::filesystem::path kCells = VARN_CEL_DIR;

// What the fixture writer says the conversion gives.
struct Expected {
  int skipped = 0;
  SymbolLibrary library;
};

// The first line carries the skipped count after its first space. Each "symbol" line gives minA,
// minB, maxA and maxB followed by a description. Every other line is an op with a, b and c, which
// belongs to the latest symbol and raises that symbol's lastInstruction by one.
Expected ReadListing(const std::filesystem::path& file) {
  std::ifstream in(file);
  Expected expected;
  std::string line;
  std::getline(in, line);
  expected.skipped = std::stoi(line.substr(line.find(' ') + 1));
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    if (line.starts_with("symbol ")) {
      std::string word;
      SymbolItem item;
      fields >> word >> item.minA >> item.minB >> item.maxA >> item.maxB;
      // Skips the single space before the description so getline keeps the rest of the line, inner
      // spaces included.
      fields.get();
      std::getline(fields, item.description);
      // Numbers and the first instruction index are 1-based counts of what has been read so far.
      item.number = static_cast<std::int16_t>(expected.library.symbols.size() + 1);
      item.firstInstruction = static_cast<std::int32_t>(expected.library.instructions.size() + 1);
      expected.library.symbols.push_back(item);
      continue;
    }
    int op = 0;
    SymbolInstruction instruction;
    fields >> op >> instruction.a >> instruction.b >> instruction.c;
    instruction.op = static_cast<std::uint8_t>(op);
    expected.library.instructions.push_back(instruction);
    ++expected.library.symbols.back().lastInstruction;
  }
  return expected;
}

// An absolute 1e-5 plus a relative 1e-6, so an expected 1000 allows a difference of up to 0.00101.
void ExpectNear(float actual, float expected, const std::string& where) {
  EXPECT_NEAR(actual, expected, 1e-5 + 1e-6 * std::abs(expected)) << where;
}

class CellFixture : public testing::TestWithParam<const char*> {};

TEST_P(CellFixture, ConvertsToTheSymbolsTheWriterDescribes) {
  const std::string stem = GetParam();
  const Expected expected = ReadListing(kCells / (stem + ".txt"));
  const CellLibraryImport result = DecodeCellLibrary(ReadWholeFile(kCells / (stem + ".cel")));
  ASSERT_TRUE(result.library) << result.problem;
  EXPECT_EQ(result.skippedElements, expected.skipped);
  const SymbolLibrary& got = *result.library;
  ASSERT_EQ(got.symbols.size(), expected.library.symbols.size());
  ASSERT_EQ(got.instructions.size(), expected.library.instructions.size());
  for (std::size_t i = 0; i < got.symbols.size(); ++i) {
    const SymbolItem& g = got.symbols[i];
    const SymbolItem& e = expected.library.symbols[i];
    const std::string where = "symbol " + std::to_string(i + 1);
    EXPECT_EQ(g.number, e.number) << where;
    EXPECT_EQ(g.description, e.description) << where;
    ExpectNear(g.minA, e.minA, where);
    ExpectNear(g.minB, e.minB, where);
    ExpectNear(g.maxA, e.maxA, where);
    ExpectNear(g.maxB, e.maxB, where);
    EXPECT_EQ(g.spare, 0) << where;
    EXPECT_EQ(g.firstInstruction, e.firstInstruction) << where;
    EXPECT_EQ(g.lastInstruction, e.lastInstruction) << where;
  }
  for (std::size_t i = 0; i < got.instructions.size(); ++i) {
    const SymbolInstruction& g = got.instructions[i];
    const SymbolInstruction& e = expected.library.instructions[i];
    const std::string where = "instruction " + std::to_string(i + 1);
    EXPECT_EQ(g.op, e.op) << where;
    ExpectNear(g.a, e.a, where);
    ExpectNear(g.b, e.b, where);
    ExpectNear(g.c, e.c, where);
  }
}

// Runs the listing comparison on both the flat and the 3D fixture.
INSTANTIATE_TEST_SUITE_P(TwoAndThreeD, CellFixture, testing::Values("hucreler", "hucreler3d"));

// Going back 120 from 130 covers the same span as going forward 120 from 10, so the decoder must
// give the reversed arc the same b and c operands as the forward arc.
TEST(CellLibrary, NegativeSweepGivesTheAnglesOfTheArcDrawnFromTheOtherEnd) {
  // In the flat fixture the arc "YAYTER" runs from 130 degrees back by 120,
  // the arc "YAY" from 10 forward by 120.
  const auto result = DecodeCellLibrary(ReadWholeFile(kCells / "hucreler.cel"));
  ASSERT_TRUE(result.library);
  const auto forward = result.library->InstructionsOf(6);
  const auto backward = result.library->InstructionsOf(7);
  ASSERT_EQ(forward.size(), 2u);
  ASSERT_EQ(backward.size(), 2u);
  EXPECT_EQ(forward[1].op, kSymbolArc);
  EXPECT_FLOAT_EQ(backward[1].b, forward[1].b);
  EXPECT_FLOAT_EQ(backward[1].c, forward[1].c);
}

struct Refused {
  const char* what;
  Bytes bytes;
};

Bytes Fixture(const char* name) {
  return ReadWholeFile(kCells / name);
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

class RefusedCells : public testing::TestWithParam<Refused> {};

TEST_P(RefusedCells, AreReportedWithoutALibrary) {
  const CellLibraryImport result = DecodeCellLibrary(GetParam().bytes);
  EXPECT_FALSE(result.library) << GetParam().what;
  EXPECT_FALSE(result.problem.empty()) << GetParam().what;
}

// Each case breaks the input differently. In the single-byte case the last two bytes are cut and a
// zero is appended, so the file ends one byte short with one stray byte after the last element.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCells,
    testing::Values(Refused{"vertex count past its element", Fixture("bozuk.cel")},
                    Refused{"cut inside an element", Fixture("kesik.cel")},
                    Refused{"a cell header and nothing to draw", Fixture("baslik.cel")},
                    Refused{"empty file", {}},
                    Refused{"a single byte after the elements",
                            [] {
                              Bytes b =
                                  Cut(Fixture("hucreler.cel"), Fixture("hucreler.cel").size() - 2);
                              b.push_back(0);
                              return b;
                            }()},
                    Refused{"not a cell library", Bytes{'H', 'e', 'l', 'l', 'o', ' ', 'w', 'o'}},
                    Refused{"cell header cut short", Bytes{0x08, 0x01, 0x02, 0x00, 0, 0, 0, 0, 0x01,
                                                           0x03, 0x01, 0x00, 0, 0}}));

TEST(CellLibrary, ReservedRealIsRefused) {
  Bytes bytes = Fixture("hucreler.cel");
  // The ellipse's primary axis becomes the reserved operand (sign, exponent 0).
  const Bytes ellipseHeader = {0x81, 15};
  // The offset of 36 is counted from the first place the pair 0x81, 15 appears.
  const auto at =
      std::search(bytes.begin(), bytes.end(), ellipseHeader.begin(), ellipseHeader.end());
  ASSERT_NE(at, bytes.end());
  const auto axis = static_cast<std::size_t>(at - bytes.begin()) + 36;
  // Writes 0x00, 0x80, the same leading pair as the reserved bytes in the VaxDouble check below.
  bytes[axis] = 0;
  bytes[axis + 1] = 0x80;
  EXPECT_FALSE(DecodeCellLibrary(bytes).library);
}

TEST(CellLibrary, EncodingsOfTheDesignFile) {
  EXPECT_EQ(Radix50Text(0), "   ");
  EXPECT_EQ(Radix50Text(1 * 1600 + 2 * 40 + 3), "ABC");
  EXPECT_EQ(Radix50Text(30 * 1600 + 39 * 40 + 27), "09$");
  EXPECT_EQ(Radix50Text(64000), "???");
  const std::uint8_t big[] = {0x12, 0x34, 0x56, 0x78};
  // The bytes 12 34 56 78 become 0x34127856: the high 16-bit word comes first and each word is
  // stored low byte first.
  EXPECT_EQ(MiddleEndianInt32(big), 0x34127856);
  const std::uint8_t minusOne[] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(MiddleEndianInt32(minusOne), -1);
  // 1.0 = 0.5 x 2^1: exponent 129, fraction 0; -0.75 = -0.75 x 2^0.
  const std::uint8_t one[] = {0x80, 0x40, 0, 0, 0, 0, 0, 0};
  // The bytes 0x80 0x40 read as the word 0x4080, which has the sign bit clear and exponent 129 in
  // bits 7 to 14.
  EXPECT_EQ(VaxDouble(one), 1.0);
  const std::uint8_t minusThreeQuarters[] = {0x40, 0xC0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(VaxDouble(minusThreeQuarters), -0.75);
  const std::uint8_t zero[8] = {};
  // All zero bytes decode to 0.0 rather than being refused.
  EXPECT_EQ(VaxDouble(zero), 0.0);
  const std::uint8_t reserved[] = {0x00, 0x80, 1, 2, 3, 4, 5, 6};
  // The result tests false, so a reserved operand gives no value instead of a number.
  EXPECT_FALSE(VaxDouble(reserved));
}

}  // namespace
}  // namespace varn
