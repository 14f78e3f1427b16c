/*
 * Checks the conversion between UTF-8 and code page 1254 in both directions: fixed letters and
 * symbols, a round trip of every byte value, and the question mark put in for anything the code
 * page cannot hold or that is not well-formed UTF-8.
 */
#include <gtest/gtest.h>

#include "base/Cp1254.h"

namespace varn {
namespace {

TEST(Cp1254, TurkishLettersAndSymbols) {
  const std::string utf8 = "çÇğĞıİöÖşŞüÜ°²³±×€";
  const std::string bytes =
      "\xE7\xC7\xF0\xD0\xFD\xDD\xF6\xD6\xFE\xDE\xFC\xDC\xB0\xB2\xB3\xB1\xD7\x80";
  EXPECT_EQ(Utf8ToCp1254(utf8), bytes);
  EXPECT_EQ(Cp1254ToUtf8(bytes), utf8);
}

TEST(Cp1254, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Every byte value from 0 to 255 in order, so each one must come back unchanged after passing
  // through UTF-8.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1254ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1254(utf8), all);
}

TEST(Cp1254, UnmappableAndMalformedInputBecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1254("a→b"), "a?b");             // arrow: not in the code page
  EXPECT_EQ(Utf8ToCp1254("x\xC3"), "x?");            // truncated sequence
  EXPECT_EQ(Utf8ToCp1254("\xC0\xAF"), "?");          // overlong
  EXPECT_EQ(Utf8ToCp1254("\xF0\x9F\x98\x80"), "?");  // outside the basic plane
}

}  // namespace
}  // namespace varn
