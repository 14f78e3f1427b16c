/*
 * Pins the packed little-endian layouts read and written by DecodeRecord and EncodeRecord. Typed
 * suites check two things for every fixed-size record: encoding gives exactly kSize bytes, and one
 * byte fewer is refused. For records without strings, they also check that arbitrary bytes
 * round-trip. Hand-built byte tables then fix the field order, widths and offsets of single
 * records, including length-prefixed names stored in a single-byte code page.
 */
#include <gtest/gtest.h>

#include "base/Binary.h"
#include "model/ElementRecord.h"
#include "model/FontEntry.h"
#include "model/ImageRecord.h"
#include "model/LayerRecord.h"
#include "model/LineRecord.h"
#include "model/PointRecord.h"
#include "model/RawRecords.h"
#include "model/SurveyPointRecord.h"
#include "model/SymbolRecord.h"

namespace varn {
namespace {

template <class R>
class FixedRecordTest : public ::testing::Test {};

using FixedRecords =
    ::testing::Types<PointRecord, SurveyPointRecord, LineRecord, SymbolRecord, ElementRecord,
                     LayerRecord, FontEntry, RsRecord, BuildingRsRecord, PdtBlock, SheetRecord,
                     NamedViewRecord, ImageRecord>;
TYPED_TEST_SUITE(FixedRecordTest, FixedRecords);

TYPED_TEST(FixedRecordTest, EncodesToItsPackedSize) {
  // Encoding a default record shows kSize matches the fields written, with no padding between
  // them.
  EXPECT_EQ(EncodeRecord(TypeParam{}).size(), TypeParam::kSize);
}

TYPED_TEST(FixedRecordTest, OneByteShortIsTruncated) {
  // Even one missing byte raises TruncatedRecord.
  const Bytes bytes(TypeParam::kSize - 1, 0);
  EXPECT_THROW(DecodeRecord<TypeParam>(bytes), TruncatedRecord);
}

// Records without strings hold every byte of the file in some field, so any
// bytes at all, NaN patterns included, come back unchanged.
template <class R>
class CarriedRecordTest : public ::testing::Test {};

using CarriedRecords =
    ::testing::Types<PointRecord, LineRecord, SymbolRecord, ElementRecord, RsRecord,
                     BuildingRsRecord, PdtBlock, SheetRecord, NamedViewRecord, ImageRecord>;
TYPED_TEST_SUITE(CarriedRecordTest, CarriedRecords);

TYPED_TEST(CarriedRecordTest, EveryByteSurvivesDecodeAndEncode) {
  for (const std::uint8_t fill : {0x00, 0xFF, 0x7F}) {
    Bytes bytes(TypeParam::kSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // The multiplier gives neighbouring bytes different values, so a field read at the wrong
      // offset or width would change the output; each fill flips the pattern differently, and the
      // cast keeps the low eight bits.
      bytes[i] = static_cast<std::uint8_t>(fill ^ (i * 37 + 11));
    }
    EXPECT_EQ(EncodeRecord(DecodeRecord<TypeParam>(bytes)), bytes);
  }
}

TEST(PointRecordLayout, MatchesHandBuiltBytes) {
  // Fields start at offsets 0, 4, 6, 10, 18 and 26 with no alignment padding, 34 bytes in all.
  const Bytes bytes = {
      0x04, 0x03, 0x02, 0x01,                          // id
      0xFE, 0xFF,                                      // layer -2
      0xE9, 0x03, 0x00, 0x00,                          // number 1001
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // x 1.5
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // y -2.0
      0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x59, 0x40,  // z 100.25
  };
  const PointRecord point{
      .id = 0x01020304, .layer = -2, .number = 1001, .x = 1.5, .y = -2.0, .z = 100.25};

  EXPECT_EQ(DecodeRecord<PointRecord>(bytes), point);
  EXPECT_EQ(EncodeRecord(point), bytes);
}

TEST(SurveyPointRecordLayout, MatchesHandBuiltBytesWithTurkishNameAndOddOffsets) {
  // The name takes eleven bytes: a length byte counting characters in the code page, then ten
  // places padded with zeros. The two-byte layer after it puts every double at an odd offset, and
  // the sixteen companion bytes are carried as they are.
  const Bytes bytes = {
      0x07, 0x00, 0x00, 0x00,                                // id
      0x06, 0x41, 0xF0, 0xFD, 0x6C, 0x20, 0xDE,              // "Ağıl Ş" in code page 1254
      0x00, 0x00, 0x00, 0x00,                                // unused name places
      0x03, 0x00,                                            // layer
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,        // x 1.5 at 17
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,        // y -2.0 at 25
      0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x59, 0x40,        // z 100.25 at 33
      0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8,  // companion values
      0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
  };
  const SurveyPointRecord point{.id = 7,
                                .name = "Ağıl Ş",
                                .layer = 3,
                                .x = 1.5,
                                .y = -2.0,
                                .z = 100.25,
                                .companion = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8,
                                              0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF}};

  EXPECT_EQ(DecodeRecord<SurveyPointRecord>(bytes), point);
  EXPECT_EQ(EncodeRecord(point), bytes);
}

TEST(FontEntryLayout, IdComesBeforeTheName) {
  // The two-byte id comes first, then a length byte counting five characters; the rest of the 24
  // bytes are zeros.
  const Bytes bytes = EncodeRecord(FontEntry{.id = 2, .name = "Çizgi"});
  const Bytes expected = {0x02, 0x00, 0x05, 0xC7, 0x69, 0x7A, 0x67, 0x69, 0x00, 0x00, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(bytes, expected);
}

TEST(LayerRecordLayout, MatchesHandBuiltBytes) {
  const LayerRecord layer{.number = -12,
                          .name = "YOL İŞARET",
                          .colour = 0x0000FF,
                          .lineType = 3,
                          .thickness = 0.5f,
                          .plotFlag = 1,
                          .extra = 0x1234};
  // A two-byte number, a seventeen-byte name (length byte and sixteen places), a four-byte colour
  // with its low byte first, a two-byte line type, a four-byte float, a one-byte flag and two
  // carried bytes: 32 bytes in all.
  const Bytes expected = {
      0xF4, 0xFF,                                                  // number -12
      0x0A, 0x59, 0x4F, 0x4C, 0x20, 0xDD, 0xDE, 0x41, 0x52, 0x45,  // "YOL İŞARET"
      0x54, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                    //
      0xFF, 0x00, 0x00, 0x00,                                      // colour: red
      0x03, 0x00,                                                  // line type
      0x00, 0x00, 0x00, 0x3F,                                      // thickness 0.5
      0x01,                                                        // plot flag
      0x34, 0x12,                                                  // carried value
  };
  EXPECT_EQ(EncodeRecord(layer), expected);
  EXPECT_EQ(DecodeRecord<LayerRecord>(expected), layer);
}

TEST(SymbolRecordDefaults, NewSymbolHasUnitScalesAndNoRotation) {
  const SymbolRecord symbol;
  EXPECT_EQ(symbol.scaleX, 1.0f);
  EXPECT_EQ(symbol.scaleY, 1.0f);
  EXPECT_EQ(symbol.angle, 0.0f);
}

}  // namespace
}  // namespace varn
