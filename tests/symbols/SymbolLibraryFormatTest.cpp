/*
 * Tests the byte layout of symbol libraries: 49-byte item records, 13-byte instruction records,
 * and a file of two blocks. Each block sits behind a 12-byte header of block id (101, then 102),
 * record count and block size in bytes. Encoding and decoding must round trip exactly.
 * DecodeSymbolLibrary must refuse files that are cut short, reordered or inconsistent, that point
 * outside the instructions, or that hold non-finite floats.
 */
#include "symbols/SymbolLibraryFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace varn {
namespace {

// The range first 1, last 1 covers two instructions, because lastInstruction is stored as the
// count minus one.
const SymbolItem kTree{.number = 0x0102,
                       .description = "Ağaç",
                       .minA = -1.5f,
                       .minB = -1.5f,
                       .maxA = 1.5f,
                       .maxB = 2.0f,
                       .spare = 7,
                       .firstInstruction = 1,
                       .lastInstruction = 1};

// Layout: a 16-bit number, a length byte with 20 bytes of text, four 32-bit floats, a 16-bit
// spare, then two 32-bit instruction fields, 49 bytes in all. The four-letter description takes
// four bytes.
const Bytes kTreeBytes = {
    0x02, 0x01,  // number
    4,    'A',  0xF0, 'a',  0xE7, 0, 0, 0,    0,    0,    0, 0, 0,    0,    0,
    0,    0,    0,    0,    0,    0, 0, 0,    0xC0, 0xBF, 0, 0, 0xC0, 0xBF,  // smallest a, b
    0,    0,    0xC0, 0x3F, 0,    0, 0, 0x40,                                // largest a, b
    7,    0,                                                                 // spare
    1,    0,    0,    0,    1,    0, 0, 0};                                  // first, count minus 1

const SymbolInstruction kArc{.op = kSymbolArc, .a = 1.0f, .b = 0.5f, .c = -2.0f};
// One op byte, 10, is followed by a, b and c as little-endian floats: 1.0 is 00 00 80 3F, 0.5 is
// 00 00 00 3F, and -2.0 is 00 00 00 C0.
const Bytes kArcBytes = {10, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x3F, 0, 0, 0, 0xC0};

TEST(SymbolRecords, AreByteExact) {
  EXPECT_EQ(EncodeRecord(kTree), kTreeBytes);
  EXPECT_EQ(DecodeRecord<SymbolItem>(kTreeBytes), kTree);
  EXPECT_EQ(EncodeRecord(kArc), kArcBytes);
  EXPECT_EQ(DecodeRecord<SymbolInstruction>(kArcBytes), kArc);
}

SymbolLibrary TreeLibrary() {
  return {{kTree}, {{kSymbolMove, 0, 0, 0}, kArc}};
}

Bytes TreeFile() {
  // Each header is three little-endian 32-bit values. The size is count times record size: 1 × 49
  // here, and 2 × 13 = 26 for the instructions.
  Bytes file = {101, 0, 0, 0, 1, 0, 0, 0, 49, 0, 0, 0};
  file.insert(file.end(), kTreeBytes.begin(), kTreeBytes.end());
  file.insert(file.end(), {102, 0, 0, 0, 2, 0, 0, 0, 26, 0, 0, 0});
  // This is the Move with all values zero, whose op byte is 1.
  file.insert(file.end(), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  file.insert(file.end(), kArcBytes.begin(), kArcBytes.end());
  return file;
}

TEST(SymbolLibraryFile, IsTwoBlocksWithHeaders) {
  EXPECT_EQ(EncodeSymbolLibrary(TreeLibrary()), TreeFile());
  EXPECT_EQ(DecodeSymbolLibrary(TreeFile()), TreeLibrary());
}

TEST(SymbolLibraryFile, EmptyLibraryIsTwoEmptyBlocks) {
  const Bytes empty = {101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(EncodeSymbolLibrary({}), empty);
  EXPECT_EQ(DecodeSymbolLibrary(empty), SymbolLibrary{});
}

TEST(SymbolLibraryFile, SymbolsWithoutInstructionsMayPointAnywhere) {
  SymbolLibrary library = TreeLibrary();
  // lastInstruction -1 means no instructions, so firstInstruction 3, past the two instructions, is
  // accepted and round trips.
  library.symbols.push_back({.number = 2, .firstInstruction = 3, .lastInstruction = -1});
  EXPECT_EQ(DecodeSymbolLibrary(EncodeSymbolLibrary(library)), library);
  EXPECT_TRUE(library.InstructionsOf(2).empty());
  EXPECT_EQ(library.InstructionsOf(1).size(), 2u);
}

Bytes With(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> values) {
  // Overwrites bytes from offset at with the given values, keeping the length, so that a single
  // header field can be damaged.
  std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Replaces the tree item with item, whose unset fields keep their defaults, while the two
// instructions stay.
Bytes WithSymbol(SymbolItem item) {
  SymbolLibrary library = TreeLibrary();
  library.symbols[0] = item;
  return EncodeSymbolLibrary(library);
}

Bytes WithArc(float a) {
  SymbolLibrary library = TreeLibrary();
  library.instructions[1].a = a;
  return EncodeSymbolLibrary(library);
}

struct DamagedSymbols {
  const char* what;
  Bytes bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DamagedSymbols& c, std::ostream* out) {
  *out << c.what;
}

class DamagedSymbolFile : public ::testing::TestWithParam<DamagedSymbols> {};

TEST_P(DamagedSymbolFile, IsRefused) {
  EXPECT_FALSE(DecodeSymbolLibrary(GetParam().bytes)) << GetParam().what;
}

// This is the offset of the instruction block's header: the 12-byte item header plus one 49-byte
// item.
constexpr std::size_t kSecondHeader = 12 + 49;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Count past the end keeps a consistent size, 39 = 3 × 13, but only 26 bytes follow. Huge count
// claims 2,147,483,647 items. An instruction range must start at 1 and end inside the two
// instructions, so first 2 with last 1 reaches a third instruction. lastInstruction at the int32
// maximum makes the count one past that maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSymbolFile,
    ::testing::Values(
        DamagedSymbols{"nothing", {}}, DamagedSymbols{"cut inside the header", Cut(TreeFile(), 8)},
        DamagedSymbols{"cut inside the instructions", Cut(TreeFile(), TreeFile().size() - 1)},
        DamagedSymbols{"no instruction block", Cut(TreeFile(), kSecondHeader)},
        DamagedSymbols{"blocks swapped", With(TreeFile(), 0, {102})},
        DamagedSymbols{"second block not 102", With(TreeFile(), kSecondHeader, {101})},
        DamagedSymbols{"negative count", With(TreeFile(), 4, {0xFF, 0xFF, 0xFF, 0xFF})},
        DamagedSymbols{"size not count records", With(TreeFile(), 8, {48})},
        DamagedSymbols{"count past the end",
                       With(TreeFile(), kSecondHeader + 4, {3, 0, 0, 0, 39, 0, 0, 0})},
        DamagedSymbols{"huge count", With(TreeFile(), 4, {0xFF, 0xFF, 0xFF, 0x7F})},
        DamagedSymbols{"instructions past block 102",
                       WithSymbol({.firstInstruction = 2, .lastInstruction = 1})},
        DamagedSymbols{"first instruction 0",
                       WithSymbol({.firstInstruction = 0, .lastInstruction = 0})},
        DamagedSymbols{"largest instruction count",
                       WithSymbol({.firstInstruction = 1,
                                   .lastInstruction = std::numeric_limits<std::int32_t>::max()})},
        DamagedSymbols{"extent not a number", WithSymbol({.minA = kNan})},
        DamagedSymbols{"radius infinite", WithArc(kInfinity)}));

}  // namespace
}  // namespace varn
