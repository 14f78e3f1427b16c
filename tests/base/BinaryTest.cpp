#include <gtest/gtest.h>

#include "base/Binary.h"

namespace varn {
namespace {

// A record shaped like the project's: a double right after an odd number of
// bytes and a short string in the middle.
struct Sample {
  static constexpr std::size_t kSize = 1 + 8 + 4 + 2 + 4 + 4;
  std::uint8_t flag = 0;
  double value = 0;
  std::string name;
  std::int16_t small = 0;
  float ratio = 0;
  std::array<std::uint8_t, 4> raw{};

  static void Fields(auto& r, auto& io) {
    io(r.flag);
    io(r.value);
    io.ShortString(r.name, 3);
    io(r.small);
    io(r.ratio);
    io(r.raw);
  }
};

TEST(Binary, LittleEndianAtOddOffsetsByteForByte) {
  Sample s;
  s.flag = 7;
  s.value = 1.0;  // 0x3FF0000000000000
  s.name = "ğ";   // one byte in the code page
  s.small = -2;
  s.ratio = 2.0f;  // 0x40000000
  s.raw = {1, 2, 3, 4};
  const Bytes expected = {7,    0,    0, 0,    0, 0, 0, 0xF0, 0x3F,  // flag, double at offset 1
                          1,    0xF0, 0, 0,                          // length, 'ğ', zero padding
                          0xFE, 0xFF,                                // int16 -2
                          0,    0,    0, 0x40,                       // float 2.0
                          1,    2,    3, 4};
  EXPECT_EQ(EncodeRecord(s), expected);

  const Sample back = DecodeRecord<Sample>(expected);
  EXPECT_EQ(back.flag, 7);
  EXPECT_EQ(back.value, 1.0);
  EXPECT_EQ(back.name, "ğ");
  EXPECT_EQ(back.small, -2);
  EXPECT_EQ(back.ratio, 2.0f);
  EXPECT_EQ(back.raw, s.raw);
}

TEST(Binary, ShortStringIsCutToItsCapacityAndPaddedWithZeros) {
  Sample s;
  s.name = "abcdef";
  const Bytes bytes = EncodeRecord(s);
  EXPECT_EQ(bytes[9], 3);
  EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 13), "abc");

  s.name = "";
  const Bytes empty = EncodeRecord(s);
  EXPECT_EQ(Bytes(empty.begin() + 9, empty.begin() + 13), Bytes({0, 0, 0, 0}));
}

TEST(Binary, DamagedLengthByteReadsOnlyTheCapacity) {
  Bytes bytes(Sample::kSize, 0);
  bytes[9] = 200;
  bytes[10] = 'x';
  bytes[11] = 'y';
  bytes[12] = 'z';
  EXPECT_EQ(DecodeRecord<Sample>(bytes).name, "xyz");
}

TEST(Binary, ShortInputThrows) {
  const Bytes bytes(Sample::kSize - 1, 0);
  EXPECT_THROW(DecodeRecord<Sample>(bytes), TruncatedRecord);
}

}  // namespace
}  // namespace varn
