#pragma once
// A vector font as its file holds it: a header and one stroke glyph for each
// of the 256 character codes of code page 1254. Coordinates are font units,
// x to the right and y upwards.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace varn {

struct FontHeader {
  std::string name{};  // at most 21 characters
  std::int16_t number = 0;
  std::uint8_t hasGlyphMetrics = 0;  // 1: every glyph record carries its own metrics
  std::array<std::uint8_t, 3> reserved25{};
  std::int16_t defaultAdvance = 0;
  std::int16_t units = 0;  // the design size a requested character height maps to
  std::int16_t word32 = 0;
  std::int16_t defaultMetric2 = 0;
  std::int16_t defaultMetric3 = 0;
  std::int16_t baseline = 0;  // above the glyph coordinate origin
  std::array<std::uint8_t, 4> reserved40{};
  std::int16_t boldOffset = 0;  // shift of the second copy in bold text
  std::int16_t overlineHeight = 0;
  std::int16_t underlineDepth = 0;

  static constexpr int kNameCapacity = 21;
  static constexpr std::size_t kSize = 50;
  static void Fields(auto& r, auto& io) {
    io.ShortString(r.name, kNameCapacity);
    io(r.number);
    io(r.hasGlyphMetrics);
    io(r.reserved25);
    io(r.defaultAdvance);
    io(r.units);
    io(r.word32);
    io(r.defaultMetric2);
    io(r.defaultMetric3);
    io(r.baseline);
    io(r.reserved40);
    io(r.boldOffset);
    io(r.overlineHeight);
    io(r.underlineDepth);
  }
  bool operator==(const FontHeader&) const = default;
};

// One straight stroke piece. A segment that starts where the one before ended
// continues the same stroke.
struct GlyphSegment {
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 0;
  std::int16_t y2 = 0;
  bool operator==(const GlyphSegment&) const = default;
};

struct Glyph {
  std::int16_t word0 = 0;
  std::int16_t advance = 0;
  std::int16_t metric2 = 0;
  std::int16_t metric3 = 0;
  std::vector<GlyphSegment> segments{};
  bool operator==(const Glyph&) const = default;
};

// Fonts numbered from here on are outline fonts: their strokes are filled.
inline constexpr int kFirstFilledFontNumber = 1000;

struct TGCFont {
  FontHeader header{};
  std::array<Glyph, 256> glyphs{};

  bool IsFilled() const { return header.number >= kFirstFilledFontNumber; }
  bool operator==(const TGCFont&) const = default;
};

}  // namespace varn
