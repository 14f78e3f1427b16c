/*
 * Checks the two font files kept in the data folder. For each file it checks the number and name
 * in its header, and that every visible character of code page 1254 has strokes and a positive
 * advance. It also checks that the Turkish letters are drawn differently from their plain Latin
 * letters but keep the same width. The visible codes are found by converting each single byte to
 * UTF-8 and dropping the control characters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/Cp1254.h"
#include "fonts/FontFormat.h"

namespace varn {
namespace {

const std::filesystem::path kDataDirectory = VARN_SOURCE_DATA_DIR;

// The codes of code page 1254 that stand for a visible character.
std::vector<int> VisibleCodes() {
  std::vector<int> codes;
  for (int code = 0x21; code <= 0xFF; ++code) {
    const std::string utf8 = Cp1254ToUtf8(std::string(1, static_cast<char>(code)));
    // A UTF-8 lead byte of 0xC2 followed by a byte below 0xA0 encodes a C1 control, U+0080 to
    // U+009F. DEL (0x7F) is the other control in this range.
    const bool control = code == 0x7F || (static_cast<unsigned char>(utf8[0]) == 0xC2 &&
                                          static_cast<unsigned char>(utf8[1]) < 0xA0);
    // The no-break space has nothing to draw; its width is checked against the space below.
    if (!control && code != 0xA0) codes.push_back(code);
  }
  return codes;
}

struct DefaultFont {
  const char* file;
  int number;
  const char* name;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DefaultFont& c, std::ostream* out) {
  *out << c.file;
}

class DefaultFonts : public ::testing::TestWithParam<DefaultFont> {};

TEST_P(DefaultFonts, CarryTheirNumberAndName) {
  const auto font = ReadFontFile(kDataDirectory / GetParam().file);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->header.number, GetParam().number);
  EXPECT_EQ(font->header.name, GetParam().name);
  EXPECT_GT(font->header.units, 0);
}

TEST_P(DefaultFonts, DrawEveryVisibleCharacterOfTheCodePage) {
  const auto font = ReadFontFile(kDataDirectory / GetParam().file);
  ASSERT_TRUE(font);
  // 94 printable ASCII codes plus 128 upper codes, less the 7 that map to C1 controls and the
  // no-break space, gives 214.
  EXPECT_EQ(VisibleCodes().size(), 0x7E - 0x20 + 0x100 - 0x80 - 7 - 1);
  for (int code : VisibleCodes()) {
    EXPECT_FALSE(font->glyphs[code].segments.empty()) << code;
    EXPECT_GT(font->glyphs[code].advance, 0) << code;
  }
  EXPECT_GT(font->glyphs[' '].advance, 0);
  EXPECT_EQ(font->glyphs[0xA0].advance, font->glyphs[' '].advance);
}

TEST_P(DefaultFonts, TurkishLettersDifferFromTheirPlainLetters) {
  const auto font = ReadFontFile(kDataDirectory / GetParam().file);
  ASSERT_TRUE(font);
  const std::pair<std::string, char> letters[] = {{"ç", 'c'}, {"Ç", 'C'}, {"ğ", 'g'}, {"Ğ", 'G'},
                                                  {"ı", 'i'}, {"İ", 'I'}, {"ö", 'o'}, {"Ö", 'O'},
                                                  {"ş", 's'}, {"Ş", 'S'}, {"ü", 'u'}, {"Ü", 'U'}};
  for (const auto& [letter, plain] : letters) {
    // Utf8ToCp1254 turns each of these letters into a single byte, which indexes the glyph table.
    const auto code = static_cast<unsigned char>(Utf8ToCp1254(letter).at(0));
    const Glyph& glyph = font->glyphs[code];
    const Glyph& base = font->glyphs[static_cast<unsigned char>(plain)];
    EXPECT_NE(glyph.segments, base.segments) << letter;
    EXPECT_EQ(glyph.advance, base.advance) << letter;
  }
}

// Each case is named by its file in test listings through the PrintTo above.
INSTANTIATE_TEST_SUITE_P(Committed, DefaultFonts,
                         ::testing::Values(DefaultFont{"velka.fnt", 1, "velka"},
                                           DefaultFont{"roman.fnt", 2, "roman"}));

}  // namespace
}  // namespace varn
