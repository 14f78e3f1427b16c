/*
 * Checks the binary font codec. EncodeFont must match a hand-built file byte for byte, and
 * DecodeFont must give back the same TGCFont; truncated or malformed files must be refused. The
 * hand-built file has a 57-byte header and then 256 glyph records in code order. Each record is 4
 * bytes, plus 8 per segment, when the header's glyph-metrics byte is zero. IsFontFile and
 * ReadFontIdentity are run on files in a scratch folder that hold only the signature, or only the
 * signature, name and number.
 */
#include "fonts/FontFormat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/base/ScratchFolder.h"
#include "tests/fonts/TestFonts.h"

namespace varn {
namespace {

// A font whose glyphs take their metrics from the header; only 'A' has a stroke.
TGCFont SharedMetricsFont() {
  // hasGlyphMetrics keeps its default, which this font encodes as a zero byte, so its glyph
  // records carry no metrics.
  TGCFont font;
  font.header.name = "ab";
  font.header.number = 0x0102;
  font.header.defaultAdvance = 30;
  font.header.units = 100;
  font.header.defaultMetric2 = 7;
  font.header.defaultMetric3 = -1;
  font.header.baseline = 20;
  font.header.boldOffset = 3;
  font.header.overlineHeight = 90;
  font.header.underlineDepth = 10;
  // Every glyph repeats the header defaults, because decoding a file without glyph metrics gives
  // each glyph the header's advance and metric words; any other value here would make the round
  // trip fail.
  for (Glyph& glyph : font.glyphs) glyph = {.advance = 30, .metric2 = 7, .metric3 = -1};
  font.glyphs['A'].word0 = 0x41;
  font.glyphs['A'].segments = {{1, -2, 3, 4}};
  return font;
}

Bytes ExpectedSharedMetricsFile() {
  // The name field is 22 bytes: a length byte, then the characters padded with zeros. The number
  // 0x0102 follows low byte first, as 2, 1. The signature, name and number take 31 bytes, and the
  // header ends at byte 57.
  Bytes bytes = {6,   'G', 'F',  'n',  't', '0', '0',  // signature
                 2,   'a', 'b',  0,    0,   0,   0,   0, 0, 0, 0, 0,
                 0,   0,   0,    0,    0,   0,   0,   0, 0, 0, 2, 1,  // number
                 0,                                                   // no glyph metrics
                 0,   0,   0,                                         // not interpreted
                 30,  0,                                              // default advance
                 100, 0,                                              // units
                 0,   0,                                              // not interpreted
                 7,   0,   0xFF, 0xFF,           // default metric words 2 and 3
                 20,  0,                         // baseline
                 0,   0,   0,    0,              // not interpreted
                 3,   0,   90,   0,    10,  0};  // bold offset, overline, underline
  // Each record is word 0 and then the segment count, both little-endian. 'A' adds one segment of
  // four words, where -2 is written 0xFE, 0xFF.
  for (int code = 0; code < 256; ++code) {
    if (code == 'A') {
      bytes.insert(bytes.end(), {0x41, 0, 1, 0, 1, 0, 0xFE, 0xFF, 3, 0, 4, 0});
    } else {
      bytes.insert(bytes.end(), {0, 0, 0, 0});
    }
  }
  return bytes;
}

TEST(FontFormat, EncodesByteForByte) {
  const Bytes bytes = EncodeFont(SharedMetricsFont());
  EXPECT_EQ(bytes, ExpectedSharedMetricsFile());
  // 57 header bytes, 4 bytes for each of 256 records and 8 for the one segment of 'A' make 1089
  // bytes.
  EXPECT_EQ(bytes.size(), 57u + 256u * 4u + 8u);
}

TEST(FontFormat, GlyphsWithoutMetricsTakeTheHeaderDefaults) {
  EXPECT_EQ(DecodeFont(ExpectedSharedMetricsFile()), SharedMetricsFont());
}

TEST(FontFormat, GlyphMetricsRoundTrip) {
  const TGCFont font = MakeTestFont(7);
  const Bytes bytes = EncodeFont(font);
  // Records of 10 bytes before the segments; of the codes before 'L' only
  // 'I' has one. The advance follows word 0.
  const std::size_t recordOfL = 57 + 'L' * 10 + 8;
  // 'L' is 76, so its record starts at 57 + 760 + 8 = 825, and byte 827 is the low byte of its
  // advance of 60.
  EXPECT_EQ(bytes[recordOfL + 2], 60);
  EXPECT_EQ(DecodeFont(bytes), font);
}

TEST(FontFormat, RefusesAFileCutInsideItsGlyphRecords) {
  const Bytes bytes = ExpectedSharedMetricsFile();
  // Every proper prefix is refused, from the empty file to one byte short, including cuts inside
  // the header and between a record's count and its segments.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DecodeFont(ByteView(bytes).first(size))) << size;
  }
}

TEST(FontFormat, RefusesANegativeSegmentCount) {
  Bytes bytes = ExpectedSharedMetricsFile();
  // Bytes 59 and 60 are the segment count of glyph 0, right after its word 0; 0xFFFF read as a
  // signed word is -1.
  bytes[57 + 2] = 0xFF;
  bytes[57 + 3] = 0xFF;
  EXPECT_FALSE(DecodeFont(bytes));
}

struct SignatureCase {
  std::string bytes;
  bool accepted;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SignatureCase& c, std::ostream* out) {
  *out << (c.accepted ? "accepted, " : "refused, ") << c.bytes.size() << " bytes";
}

class SignatureCases : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(SignatureCases, IsFontFile) {
  const ScratchFolder folder;
  const auto path = folder / "font.fnt";
  // The parameter's bytes are written as they stand, so the empty case leaves an empty file.
  std::ofstream(path, std::ios::binary) << GetParam().bytes;
  EXPECT_EQ(IsFontFile(path), GetParam().accepted) << GetParam().bytes;
}

// The signature is a length byte of 6 and six characters. Letters match in any case and bytes
// after the signature are ignored. A shorter file, another length byte or another last digit is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Signatures, SignatureCases,
    ::testing::Values(SignatureCase{"\6GFnt00", true}, SignatureCase{"\6gfnt00 and more", true},
                      SignatureCase{"\6GFNT00", true}, SignatureCase{"\6GFnt0", false},
                      SignatureCase{"\5GFnt00", false}, SignatureCase{"\6GFnt01", false},
                      SignatureCase{"", false}));

TEST(FontFormat, MissingFileIsNoFontFile) {
  const ScratchFolder folder;
  EXPECT_FALSE(IsFontFile(folder / "none.fnt"));
  // A missing file is refused by both calls: IsFontFile gives false and ReadFontFile gives an
  // empty result.
  EXPECT_FALSE(ReadFontFile(folder / "none.fnt"));
}

TEST(FontFormat, ReadsTheIdentityAlone) {
  const ScratchFolder folder;
  const auto path = folder / "f.fnt";
  const Bytes bytes = EncodeFont(MakeTestFont(12, "İki"));
  // Only 31 bytes are written: the 7-byte signature, the 22-byte name field and the 2-byte number.
  // A full decode of this file would fail, yet the identity is read.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), 7 + 22 + 2);
  const auto identity = ReadFontIdentity(path);
  ASSERT_TRUE(identity);
  EXPECT_EQ(identity->name, "İki");
  EXPECT_EQ(identity->number, 12);
}

}  // namespace
}  // namespace varn
