/*
 * Pins the byte layouts of the two triangle record types. Each expected byte string is built field
 * by field with LittleEndianBytes, and its length must equal the type's kSize. The encoded record
 * must then match it exactly.
 */
#include <gtest/gtest.h>

#include "base/Binary.h"
#include "terrain/TriangleRecord.h"
#include "terrain/UxyzRecord.h"
#include "tests/terrain/LittleEndianBytes.h"

namespace varn {
namespace {

TEST(TriangleRecordLayout, SevenLittleEndianIntegers) {
  // A negative number, a vertex above 300 million and -1 neighbours show that signed values keep
  // their bits.
  const TriangleRecord record{.number = -7, .vertex = {1, 2, 300000001}, .neighbour = {-1, 6, 8}};
  const Bytes expected =
      LittleEndianBytes().Int32s({-7, 1, 2, 300000001}).Int32s({-1, 6, 8}).bytes();
  // Seven four-byte integers: 28 bytes.
  ASSERT_EQ(expected.size(), TriangleRecord::kSize);
  EXPECT_EQ(EncodeRecord(record), expected);
  EXPECT_EQ(DecodeRecord<TriangleRecord>(expected), record);
}

TEST(UxyzRecordLayout, CoordinatesGroupedByAxis) {
  const UxyzRecord record{.number = -3,
                          .x = {1.5, 2.5, 3.5},
                          .y = {-4.25, 5.0, 6.0},
                          .z = {100.125, 101.0, 102.0},
                          .neighbour = {-1, 2, 9}};
  // The number and the integer 1, then three doubles per axis, then three neighbours: 8 + 72 + 12
  // = 92 bytes.
  const Bytes expected = LittleEndianBytes()
                             .Int32s({-3, 1})
                             .Doubles({1.5, 2.5, 3.5})
                             .Doubles({-4.25, 5.0, 6.0})
                             .Doubles({100.125, 101.0, 102.0})
                             .Int32s({-1, 2, 9})
                             .bytes();
  ASSERT_EQ(expected.size(), UxyzRecord::kSize);
  // This record is only checked one way; no decode round trip.
  EXPECT_EQ(EncodeRecord(record), expected);
}

}  // namespace
}  // namespace varn
