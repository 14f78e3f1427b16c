#pragma once
// A tiny font with round numbers, so expected pixels can be worked out by
// hand: 100 units to the character height, the baseline 20 units above the
// glyph origin.

#include <string>

#include "fonts/Font.h"

namespace varn {

inline TGCFont MakeTestFont(int number, const std::string& name = "test") {
  TGCFont font;
  font.header.name = name;
  font.header.number = static_cast<std::int16_t>(number);
  font.header.hasGlyphMetrics = 1;
  font.header.units = 100;
  font.header.baseline = 20;
  font.header.boldOffset = 10;
  font.header.overlineHeight = 90;
  font.header.underlineDepth = 10;
  font.glyphs[' '] = {.advance = 40};
  // One stroke down the left side and along the baseline.
  font.glyphs['L'] = {.advance = 60, .segments = {{0, 100, 0, 20}, {0, 20, 50, 20}}};
  // Two strokes: the bar, then the stem from its middle.
  font.glyphs['T'] = {.advance = 60, .segments = {{0, 100, 60, 100}, {30, 100, 30, 20}}};
  // A stem from the glyph origin straight up.
  font.glyphs['I'] = {.advance = 20, .segments = {{0, 0, 0, 100}}};
  // Ends that fall on half pixels at half width.
  font.glyphs['h'] = {.advance = 20, .segments = {{5, 20, 15, 20}}};
  // A closed square.
  font.glyphs['O'] = {
      .advance = 60,
      .segments = {{0, 20, 50, 20}, {50, 20, 50, 70}, {50, 70, 0, 70}, {0, 70, 0, 20}}};
  return font;
}

}  // namespace varn
