/*
 * Tests the six-byte line-type record codec and LineTypeLibrary. It covers where each type's start
 * record sits, an exact round trip of a whole file, and the byte strings that DecodeLineTypes
 * refuses by returning an empty result.
 */
#include "symbols/LineTypeLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace varn {
namespace {

TEST(LineTypeRecord, IsSixLittleEndianBytes) {
  const LineTypeRecord record{.number = 3, .op = kPatternLine, .a = -2, .b = 300};
  // The bytes are type 3 and op 2, then a and b as signed 16-bit little-endian values: -2 is FE
  // FF, and 300 is 0x012C, written 2C 01.
  EXPECT_EQ(EncodeRecord(record), (Bytes{3, 2, 0xFE, 0xFF, 0x2C, 0x01}));
  EXPECT_EQ(DecodeRecord<LineTypeRecord>(Bytes{3, 2, 0xFE, 0xFF, 0x2C, 0x01}), record);
}

TEST(LineTypeLibrary, StartTableHoldsEachTypesStartRecordOneBased) {
  // LineTypeStart is the one-based index of a type's Start record in the whole list, so type 2,
  // whose Start is the third record, gives 3. Any type without one gives -1.
  const LineTypeLibrary library({{7, kPatternStart, 0, 0},
                                 {7, kPatternLine, 100, 0},
                                 {2, kPatternStart, 5, 5},
                                 {2, kPatternMove, 0, 0},
                                 {90, kPatternStart, 0, 0}});
  EXPECT_EQ(library.LineTypeStart(7), 1);
  EXPECT_EQ(library.LineTypeStart(2), 3);
  EXPECT_EQ(library.LineTypeStart(90), 5);
  for (int missing : {0, 1, 3, 89, 91, -1}) EXPECT_EQ(library.LineTypeStart(missing), -1);
}

TEST(LineTypeLibrary, FileRoundTripsByteForByte) {
  // The records are: type 1 op 0; op 5 with a = 10 and b = 2; op 1 with a = 50; and op 2 with a =
  // 250 (FA 00) and b = -10 (F6 FF).
  const Bytes file = {1, 0, 0,  0, 0, 0, 1, 5, 10,   0, 2,    0,
                      1, 1, 50, 0, 0, 0, 1, 2, 0xFA, 0, 0xF6, 0xFF};
  const auto library = DecodeLineTypes(file);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Records().size(), 4u);
  EXPECT_EQ(library->Records()[3], (LineTypeRecord{1, kPatternLine, 250, -10}));
  EXPECT_EQ(EncodeLineTypes(*library), file);
}

TEST(LineTypeLibrary, EmptyFileIsALibraryWithoutTypes) {
  // An empty byte string is a valid library with no types, unlike the cut record below.
  const auto library = DecodeLineTypes(Bytes{});
  ASSERT_TRUE(library);
  EXPECT_EQ(library->LineTypeStart(1), -1);
}

struct DamagedLineTypes {
  const char* what;
  Bytes bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DamagedLineTypes& c, std::ostream* out) {
  *out << c.what;
}

class DamagedLineTypeFile : public ::testing::TestWithParam<DamagedLineTypes> {};

TEST_P(DamagedLineTypeFile, IsRefused) {
  EXPECT_FALSE(DecodeLineTypes(GetParam().bytes)) << GetParam().what;
}

// Op 5 carries a divisor in a and a fitting mode in b, so a zero or negative divisor and mode 3
// are refused. Type numbers 0 and 91 are refused, while type 90 is accepted by the library
// constructor above.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLineTypeFile,
    ::testing::Values(DamagedLineTypes{"cut record", {1, 0, 0, 0, 0, 0, 1, 2, 0}},
                      DamagedLineTypes{"type 0", {0, 0, 0, 0, 0, 0}},
                      DamagedLineTypes{"type 91", {91, 0, 0, 0, 0, 0}},
                      DamagedLineTypes{"unknown op", {1, 0, 0, 0, 0, 0, 1, 6, 0, 0, 0, 0}},
                      DamagedLineTypes{"divisor 0", {1, 0, 0, 0, 0, 0, 1, 5, 0, 0, 1, 0}},
                      DamagedLineTypes{"negative divisor", {1, 5, 0xF6, 0xFF, 1, 0}},
                      DamagedLineTypes{"fitting mode 3", {1, 5, 10, 0, 3, 0}}));

}  // namespace
}  // namespace varn
