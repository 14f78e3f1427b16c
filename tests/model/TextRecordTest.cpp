/*
 * Checks the stored form of TextRecord: a fixed-size part followed by the text's characters. Their
 * count is a 16-bit little-endian length at offset 44. The tests compare a written record against
 * a known byte sequence and read two records placed back to back. They check that an impossible
 * length throws DamagedRecord and that a length beyond the data throws TruncatedRecord. They also
 * check that long text is written cut to 255 characters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Binary.h"
#include "model/DamagedRecord.h"
#include "model/TextRecord.h"
#include "tests/model/WrittenBytes.h"

namespace varn {
namespace {

const Bytes kTextBytes = {
    0x01, 0x00, 0x00, 0x00,                          // id
    0x01, 0x00,                                      // font
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // x 1.5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // y -2.0
    0x00, 0x00, 0x00, 0x3F,                          // z 0.5
    0x01,                                            // italic
    0x05,                                            // centred
    0x00, 0x00,                                      // reserved
    0x00, 0x00, 0x00, 0x40,                          // height 2.0
    0x00, 0x00, 0x80, 0x3F,                          // width 1.0
    0x00, 0x00, 0xB4, 0x42,                          // angle 90.0
    0x04, 0x00,                                      // layer
    0x03, 0x00,                                      // length
    0xDE, 0x65, 0xE7,                                // "Şeç"
};

const TextRecord kText{.id = 1,
                       .font = 1,
                       .x = 1.5,
                       .y = -2.0,
                       .z = 0.5f,
                       .italic = 1,
                       .justification = TextRecord::kCentred,
                       .height = 2.0f,
                       .width = 1.0f,
                       .angle = 90.0f,
                       .layer = 4,
                       .text = "Şeç"};

TEST(TextRecordFile, WritesFixedPartLengthAndCharacters) {
  EXPECT_EQ(WrittenBytes(kText), kTextBytes);
  // The three characters take one byte each after the fixed part.
  EXPECT_EQ(kTextBytes.size(), TextRecord::kFixedSize + 3);
}

TEST(TextRecordFile, ReadsBackToBackTextsEachByItsOwnLength) {
  Bytes twoTexts = kTextBytes;
  const Bytes second = WrittenBytes(TextRecord{.id = 2, .text = "x"});
  twoTexts.insert(twoTexts.end(), second.begin(), second.end());

  RecordReader reader(twoTexts);
  EXPECT_EQ(TextRecord::Read(reader), kText);
  EXPECT_EQ(TextRecord::Read(reader).text, "x");
  // Each Read consumes exactly its fixed part plus its own length, so nothing is left after the
  // second record.
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(TextRecordFile, ImpossibleLengthIsDamage) {
  // Negative lengths and lengths above 255 count as damage. The 300 extra bytes appended mean the
  // data itself would not run out.
  for (const std::int16_t length : {-1, -32768, 256, 32767}) {
    Bytes bytes(kTextBytes.begin(), kTextBytes.begin() + TextRecord::kFixedSize);
    StoreLE(&bytes[44], length);
    bytes.resize(bytes.size() + 300, 'a');
    RecordReader reader(bytes);
    EXPECT_THROW(TextRecord::Read(reader), DamagedRecord) << length;
  }
}

TEST(TextRecordFile, LengthBeyondTheDataIsTruncation) {
  Bytes bytes = kTextBytes;
  // A length of 4 asks for one byte more than the three characters present, which is truncation
  // rather than damage.
  bytes[44] = 4;
  RecordReader reader(bytes);
  EXPECT_THROW(TextRecord::Read(reader), TruncatedRecord);
}

TEST(TextRecordFile, LongTextIsCutTo255CodePageCharacters) {
  std::string longText;
  // 300 characters, each one byte in the stored form, exceed the 255 limit, so the writer must cut
  // them.
  for (int i = 0; i < 300; ++i) longText += "ş";

  const Bytes bytes = WrittenBytes(TextRecord{.text = longText});

  ASSERT_EQ(bytes.size(), TextRecord::kFixedSize + 255);
  EXPECT_EQ(LoadLE<std::int16_t>(&bytes[44]), 255);
  EXPECT_EQ(bytes.back(), 0xFE);
}

}  // namespace
}  // namespace varn
