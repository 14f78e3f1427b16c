// varn-make-font: makes a vector font file (".fnt") from a Hershey stroke
// font, with every printable character of code page 1254. Letters and signs
// the source lacks (the Turkish letters, the accented Latin letters, ° ² ³ ±
// × and the rest) are composed from its strokes and a few strokes of our own.
//
//   varn-make-font SOURCE.jhf NUMBER NAME OUT.fnt
//
// The committed fonts were made with
//   varn-make-font /usr/share/hershey-fonts/futural.jhf 1 velka data/velka.fnt
//   varn-make-font /usr/share/hershey-fonts/rowmand.jhf 2 roman data/roman.fnt
//
// Source: the Hershey fonts in James Hurt's format, as Debian's package
// "hershey-fonts-data" ships them (/usr/share/hershey-fonts/). Their licence
// lets anyone use them for any purpose and convert them into any format but
// the one of the U.S. NTIS, provided these acknowledgements go with the data:
//   - The Hershey Fonts were originally created by Dr. A. V. Hershey while
//     working at the U. S. National Bureau of Standards.
//   - The format of the Font data in this distribution was originally created
//     by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica,
//     MA 01821.
//
// The output depends on nothing but the source file and the arguments.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "base/Numbers.h"
#include "fonts/FontFormat.h"

namespace varn {
namespace {

// One Hershey unit in font units; the finer grid lets composed accents sit
// between the source's coordinates.
constexpr int kScale = 10;
// Hershey glyphs stand on y = 9 (y downwards) and capitals reach y = -12.
constexpr int kSourceBaseline = 9;
constexpr int kCapHeight = 21 * kScale;
constexpr int kXHeight = 14 * kScale;
// Accents above a letter keep this far from its ink.
constexpr int kAccentGap = 3 * kScale;

struct Point {
  int x = 0;
  int y = 0;
};

using Stroke = std::vector<Point>;

// A glyph under construction, in font units: x from the left side bearing's
// start, y upwards from the baseline.
struct Shape {
  std::vector<Stroke> strokes;
  int advance = 0;
};

struct Ink {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int CentreX() const { return (left + right) / 2; }
};

Ink InkOf(const Shape& shape) {
  Ink ink{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
  for (const Stroke& stroke : shape.strokes) {
    for (const Point& p : stroke) {
      ink.left = std::min(ink.left, p.x);
      ink.right = std::max(ink.right, p.x);
      ink.bottom = std::min(ink.bottom, p.y);
      ink.top = std::max(ink.top, p.y);
    }
  }
  return ink;
}

// The glyphs of printable ASCII, in order from the blank, one a line:
// number (5), vertex count (3), then pairs of characters offset from 'R' —
// first the left and right bounds, then the points, " R" lifting the pen.
std::optional<std::array<Shape, 95>> ReadHershey(const std::string& path) {
  std::ifstream in(path);
  std::array<Shape, 95> shapes;
  std::string line;
  for (Shape& shape : shapes) {
    if (!std::getline(in, line) || line.size() < 10) return std::nullopt;
    const auto count = ParseInteger(line.substr(5, 3));
    if (!count || line.size() != 8 + 2 * static_cast<std::size_t>(*count)) return std::nullopt;
    const int left = line[8] - 'R';
    shape.advance = (line[9] - 'R' - left) * kScale;
    bool penUp = true;
    for (std::size_t i = 10; i + 1 < line.size(); i += 2) {
      if (line[i] == ' ' && line[i + 1] == 'R') {
        penUp = true;
        continue;
      }
      if (penUp) shape.strokes.emplace_back();
      penUp = false;
      shape.strokes.back().push_back(
          {(line[i] - 'R' - left) * kScale, (kSourceBaseline - (line[i + 1] - 'R')) * kScale});
    }
  }
  return shapes;
}

Shape Moved(Shape shape, int dx, int dy) {
  for (Stroke& stroke : shape.strokes) {
    for (Point& p : stroke) p = {p.x + dx, p.y + dy};
  }
  return shape;
}

// Scaled about the origin; the advance scales with it.
Shape Scaled(Shape shape, double factor) {
  const auto scale = [factor](int v) { return static_cast<int>(RoundHalfEven(v * factor)); };
  for (Stroke& stroke : shape.strokes) {
    for (Point& p : stroke) p = {scale(p.x), scale(p.y)};
  }
  shape.advance = scale(shape.advance);
  return shape;
}

// Turned half round about the point (advance / 2, centreY): "¡" from "!".
Shape Turned(Shape shape, int centreY) {
  for (Stroke& stroke : shape.strokes) {
    for (Point& p : stroke) p = {shape.advance - p.x, 2 * centreY - p.y};
  }
  return shape;
}

// Leaning to the right by a fifth of the height, as a slanted "f" for "ƒ".
Shape Slanted(Shape shape) {
  for (Stroke& stroke : shape.strokes) {
    for (Point& p : stroke) p.x += p.y / 5;
  }
  return shape;
}

Shape With(Shape shape, const Shape& more) {
  shape.strokes.insert(shape.strokes.end(), more.strokes.begin(), more.strokes.end());
  return shape;
}

// `second` follows `first`, pulled left by `overlap` font units.
Shape Joined(const Shape& first, const Shape& second, int overlap) {
  const int shift = first.advance - overlap;
  Shape joined = With(first, Moved(second, shift, 0));
  joined.advance = shift + second.advance;
  return joined;
}

Shape Strokes(int advance, std::vector<Stroke> strokes) {
  return {std::move(strokes), advance};
}

// A closed polygon through `corners` points of a circle.
Stroke Circle(int cx, int cy, int radius, int corners = 16) {
  Stroke stroke;
  for (int i = 0; i <= corners; ++i) {
    const double a = 2 * std::numbers::pi * (i % corners) / corners;
    stroke.push_back({cx + static_cast<int>(RoundHalfEven(radius * std::cos(a))),
                      cy + static_cast<int>(RoundHalfEven(radius * std::sin(a)))});
  }
  return stroke;
}

// The source's dot: a small diamond.
Stroke Dot(int cx, int cy) {
  constexpr int r = kScale;
  return {{cx - r, cy}, {cx, cy + r}, {cx + r, cy}, {cx, cy - r}, {cx - r, cy}};
}

enum class Accent {
  kAcute,
  kGrave,
  kCircumflex,
  kCaron,
  kTilde,
  kDiaeresis,
  kRing,
  kBreve,
  kDotAbove,
  kMacron,
  kCedilla
};

// The accent's strokes centred on x = 0; above-accents start at y = 0 and
// rise, the cedilla hangs from y = 0.
std::vector<Stroke> AccentStrokes(Accent accent) {
  switch (accent) {
    case Accent::kAcute:
      return {{{-15, 0}, {25, 45}}};
    case Accent::kGrave:
      return {{{15, 0}, {-25, 45}}};
    case Accent::kCircumflex:
      return {{{-35, 0}, {0, 40}, {35, 0}}};
    case Accent::kCaron:
      return {{{-35, 40}, {0, 0}, {35, 40}}};
    case Accent::kTilde:
      return {{{-40, 5}, {-28, 25}, {-12, 25}, {12, 5}, {28, 5}, {40, 25}}};
    case Accent::kDiaeresis:
      return {Dot(-40, 10), Dot(40, 10)};
    case Accent::kRing:
      return {Circle(0, 25, 25, 12)};
    case Accent::kBreve:
      return {{{-40, 45}, {-35, 22}, {-20, 6}, {0, 0}, {20, 6}, {35, 22}, {40, 45}}};
    case Accent::kDotAbove:
      return {Dot(0, 10)};
    case Accent::kMacron:
      return {{{-40, 0}, {40, 0}}};
    case Accent::kCedilla:
      return {{{0, 0}, {0, -25}, {12, -27}, {22, -35}, {22, -45}, {12, -53}, {-12, -55}}};
  }
  return {};
}

// The accent over the letter's ink, or for the cedilla under its baseline.
Shape Accented(const Shape& base, Accent accent) {
  const Ink ink = InkOf(base);
  const int y = accent == Accent::kCedilla ? 0 : ink.top + kAccentGap;
  return With(base, Moved(Strokes(0, AccentStrokes(accent)), ink.CentreX(), y));
}

// An accent on its own, as a spacing character.
Shape LoneAccent(Accent accent, int advance, int y) {
  return Moved(Strokes(advance, AccentStrokes(accent)), advance / 2, y);
}

// Strokes lying wholly above the x-height dropped: "ı" from "i".
Shape Dotless(Shape shape) {
  std::erase_if(shape.strokes, [](const Stroke& stroke) {
    return std::all_of(stroke.begin(), stroke.end(),
                       [](const Point& p) { return p.y > kXHeight + kScale; });
  });
  return shape;
}

// A small copy standing at the cap height, as in "²" and "™".
Shape Raised(const Shape& shape, double factor = 0.55) {
  return Moved(Scaled(shape, factor), 0, kCapHeight - static_cast<int>(kCapHeight * factor));
}

// A comma lifted to hang from the cap height.
Shape Quote(const Shape& comma) {
  return Moved(comma, 0, kCapHeight - InkOf(comma).top);
}

// A comma turned half round, its tail up, reaching the cap height.
Shape TurnedQuote(const Shape& comma) {
  return Turned(comma, (kCapHeight + InkOf(comma).bottom) / 2);
}

class Composer {
 public:
  explicit Composer(std::array<Shape, 95> ascii) : ascii_(std::move(ascii)) {}

  const Shape& operator()(char c) const { return ascii_[static_cast<std::size_t>(c - ' ')]; }

  // Every printable character above ASCII, by its UTF-8 spelling.
  std::vector<std::pair<std::string_view, Shape>> Extras() const {
    const Composer& h = *this;
    const Shape i = Dotless(h('i'));
    const int dash = h('-').advance;
    std::vector<std::pair<std::string_view, Shape>> extras = {
        // Some sources draw an arrow here; survey texts mean the caret.
        {"^", Strokes(16 * kScale, {{{30, 150}, {80, 210}, {130, 150}}})},
        {"ı", i},
        {"İ", Accented(h('I'), Accent::kDotAbove)},
        {"°", Strokes(10 * kScale, {Circle(5 * kScale, 18 * kScale, 3 * kScale)})},
        {"²", Raised(h('2'))},
        {"³", Raised(h('3'))},
        {"¹", Raised(h('1'))},
        {"±", Strokes(26 * kScale,
                      {{{40, 120}, {220, 120}}, {{130, 210}, {130, 30}}, {{40, 0}, {220, 0}}})},
        {"×", Strokes(26 * kScale, {{{60, 30}, {200, 170}}, {{200, 30}, {60, 170}}})},
        {"÷", Strokes(26 * kScale, {{{40, 100}, {220, 100}}, Dot(130, 160), Dot(130, 40)})},
        {"\u00A0", Strokes(h(' ').advance, {})},
        {"\u00AD", h('-')},
        {"–", Strokes(dash, {{{20, 90}, {dash - 20, 90}}})},
        {"—", Strokes(2 * dash, {{{20, 90}, {2 * dash - 20, 90}}})},
        {"‚", h(',')},
        {"„", Joined(h(','), h(','), 3 * kScale)},
        {"’", Quote(h(','))},
        {"‘", TurnedQuote(h(','))},
        {"”", Quote(Joined(h(','), h(','), 3 * kScale))},
        {"“", TurnedQuote(Joined(h(','), h(','), 3 * kScale))},
        {"…", Joined(Joined(h('.'), h('.'), 2 * kScale), h('.'), 2 * kScale)},
        {"•", Strokes(12 * kScale, {Circle(60, 90, 30, 12), Circle(60, 90, 15, 8)})},
        {"†", Strokes(16 * kScale, {{{80, 210}, {80, -50}}, {{30, 150}, {130, 150}}})},
        {"‡", Strokes(16 * kScale,
                      {{{80, 210}, {80, -50}}, {{30, 150}, {130, 150}}, {{30, 40}, {130, 40}}})},
        {"ˆ", LoneAccent(Accent::kCircumflex, 12 * kScale, kXHeight + kAccentGap)},
        {"˜", LoneAccent(Accent::kTilde, 12 * kScale, kXHeight + kAccentGap)},
        {"¨", LoneAccent(Accent::kDiaeresis, 12 * kScale, kXHeight + kAccentGap)},
        {"¯", LoneAccent(Accent::kMacron, 12 * kScale, kCapHeight)},
        {"´", LoneAccent(Accent::kAcute, 12 * kScale, kXHeight + kAccentGap)},
        {"¸", LoneAccent(Accent::kCedilla, 12 * kScale, 0)},
        {"·", Strokes(h('.').advance, {Dot(h('.').advance / 2, 90)})},
        {"‰", Joined(h('%'), Strokes(8 * kScale, {Circle(30, 30, 30, 12)}), 2 * kScale)},
        {"‹", Strokes(12 * kScale, {{{90, 130}, {30, 70}, {90, 10}}})},
        {"›", Strokes(12 * kScale, {{{30, 130}, {90, 70}, {30, 10}}})},
        {"«", Strokes(16 * kScale,
                      {{{80, 130}, {20, 70}, {80, 10}}, {{140, 130}, {80, 70}, {140, 10}}})},
        {"»",
         Strokes(16 * kScale, {{{20, 130}, {80, 70}, {20, 10}}, {{80, 130}, {140, 70}, {80, 10}}})},
        {"¡", Turned(h('!'), 7 * kScale)},
        {"¿", Turned(h('?'), 7 * kScale)},
        {"¢", With(h('c'),
                   Strokes(0, {{{InkOf(h('c')).CentreX(), 180}, {InkOf(h('c')).CentreX(), -40}}}))},
        {"£",
         Strokes(18 * kScale, {{{150, 180}, {130, 205}, {100, 212}, {75, 205}, {60, 180}, {60, 0}},
                               {{25, 110}, {120, 110}},
                               {{25, 0}, {160, 0}}})},
        {"€", With(h('C'), Strokes(0, {{{10, 125}, {130, 125}}, {{10, 85}, {120, 85}}}))},
        {"¤", Strokes(20 * kScale, {Circle(100, 100, 50),
                                    {{30, 170}, {65, 135}},
                                    {{170, 170}, {135, 135}},
                                    {{30, 30}, {65, 65}},
                                    {{170, 30}, {135, 65}}})},
        {"¥", With(h('Y'), Strokes(0, {{{40, 80}, {140, 80}}, {{40, 40}, {140, 40}}}))},
        {"¦", Strokes(8 * kScale, {{{40, 210}, {40, 110}}, {{40, 60}, {40, -40}}})},
        {"§", With(Moved(Scaled(h('S'), 0.6), 30, 90), Moved(Scaled(h('S'), 0.6), 30, -20))},
        {"©", With(Strokes(26 * kScale, {Circle(130, 105, 120, 24)}),
                   Moved(Scaled(h('C'), 0.5), 75, 50))},
        {"®", With(Strokes(26 * kScale, {Circle(130, 105, 120, 24)}),
                   Moved(Scaled(h('R'), 0.5), 75, 50))},
        {"™", Joined(Raised(h('T'), 0.45), Raised(h('M'), 0.45), 0)},
        {"ª", With(Raised(h('a')), Strokes(0, {{{20, 100}, {h('a').advance / 2 + 20, 100}}}))},
        {"º", With(Raised(h('o')), Strokes(0, {{{20, 100}, {h('o').advance / 2 + 20, 100}}}))},
        {"¬", Strokes(20 * kScale, {{{30, 110}, {170, 110}, {170, 60}}})},
        {"µ",
         With(h('u'), Strokes(0, {{{InkOf(h('u')).left, kXHeight}, {InkOf(h('u')).left, -70}}}))},
        {"¶", Strokes(18 * kScale, {{{120, -50}, {120, 210}},
                                    {{150, -50},
                                     {150, 210},
                                     {80, 210},
                                     {50, 200},
                                     {35, 170},
                                     {50, 140},
                                     {80, 130},
                                     {120, 130}}})},
        {"¼", Fraction(h('1'), h('4'))},
        {"½", Fraction(h('1'), h('2'))},
        {"¾", Fraction(h('3'), h('4'))},
        {"ƒ", Moved(Slanted(h('f')), 0, -60)},
        {"Ø", With(h('O'), Strokes(0, {{{InkOf(h('O')).left, -10}, {InkOf(h('O')).right, 220}}}))},
        {"ø", With(h('o'), Strokes(0, {{{InkOf(h('o')).left, -10}, {InkOf(h('o')).right, 150}}}))},
        {"Æ", Joined(h('A'), h('E'), InkOf(h('E')).left + 4 * kScale)},
        {"æ", Joined(h('a'), h('e'), InkOf(h('e')).left + 5 * kScale)},
        {"Œ", Joined(h('O'), h('E'), InkOf(h('E')).left + 4 * kScale)},
        {"œ", Joined(h('o'), h('e'), InkOf(h('e')).left + 4 * kScale)},
        {"ß", Strokes(18 * kScale, {{{30, -70},
                                     {30, 160},
                                     {45, 200},
                                     {75, 212},
                                     {105, 208},
                                     {125, 190},
                                     {125, 165},
                                     {105, 142},
                                     {80, 135},
                                     {110, 128},
                                     {135, 108},
                                     {145, 80},
                                     {145, 50},
                                     {130, 20},
                                     {105, 3},
                                     {75, 0}}})},
    };
    // Letters with one accent over (or a cedilla under) a plain letter.
    struct Mark {
      std::string_view letter;
      char base;
      Accent accent;
    };
    static constexpr Mark kMarks[] = {
        {"ç", 'c', Accent::kCedilla},    {"Ç", 'C', Accent::kCedilla},
        {"ş", 's', Accent::kCedilla},    {"Ş", 'S', Accent::kCedilla},
        {"ğ", 'g', Accent::kBreve},      {"Ğ", 'G', Accent::kBreve},
        {"ö", 'o', Accent::kDiaeresis},  {"Ö", 'O', Accent::kDiaeresis},
        {"ü", 'u', Accent::kDiaeresis},  {"Ü", 'U', Accent::kDiaeresis},
        {"À", 'A', Accent::kGrave},      {"Á", 'A', Accent::kAcute},
        {"Â", 'A', Accent::kCircumflex}, {"Ã", 'A', Accent::kTilde},
        {"Ä", 'A', Accent::kDiaeresis},  {"Å", 'A', Accent::kRing},
        {"È", 'E', Accent::kGrave},      {"É", 'E', Accent::kAcute},
        {"Ê", 'E', Accent::kCircumflex}, {"Ë", 'E', Accent::kDiaeresis},
        {"Ì", 'I', Accent::kGrave},      {"Í", 'I', Accent::kAcute},
        {"Î", 'I', Accent::kCircumflex}, {"Ï", 'I', Accent::kDiaeresis},
        {"Ñ", 'N', Accent::kTilde},      {"Ò", 'O', Accent::kGrave},
        {"Ó", 'O', Accent::kAcute},      {"Ô", 'O', Accent::kCircumflex},
        {"Õ", 'O', Accent::kTilde},      {"Ù", 'U', Accent::kGrave},
        {"Ú", 'U', Accent::kAcute},      {"Û", 'U', Accent::kCircumflex},
        {"à", 'a', Accent::kGrave},      {"á", 'a', Accent::kAcute},
        {"â", 'a', Accent::kCircumflex}, {"ã", 'a', Accent::kTilde},
        {"ä", 'a', Accent::kDiaeresis},  {"å", 'a', Accent::kRing},
        {"è", 'e', Accent::kGrave},      {"é", 'e', Accent::kAcute},
        {"ê", 'e', Accent::kCircumflex}, {"ë", 'e', Accent::kDiaeresis},
        {"ì", 'i', Accent::kGrave},      {"í", 'i', Accent::kAcute},
        {"î", 'i', Accent::kCircumflex}, {"ï", 'i', Accent::kDiaeresis},
        {"ñ", 'n', Accent::kTilde},      {"ò", 'o', Accent::kGrave},
        {"ó", 'o', Accent::kAcute},      {"ô", 'o', Accent::kCircumflex},
        {"õ", 'o', Accent::kTilde},      {"ù", 'u', Accent::kGrave},
        {"ú", 'u', Accent::kAcute},      {"û", 'u', Accent::kCircumflex},
        {"Ÿ", 'Y', Accent::kDiaeresis},  {"ÿ", 'y', Accent::kDiaeresis},
        {"Š", 'S', Accent::kCaron},      {"š", 's', Accent::kCaron},
    };
    for (const Mark& mark : kMarks) {
      // The accents of i sit on the dotless letter.
      const Shape& base = mark.base == 'i' ? i : h(mark.base);
      extras.emplace_back(mark.letter, Accented(base, mark.accent));
    }
    return extras;
  }

 private:
  // A small numerator over a slash over a small denominator.
  Shape Fraction(const Shape& numerator, const Shape& denominator) const {
    const Shape top = Raised(numerator, 0.45);
    const Shape bottom = Scaled(denominator, 0.45);
    Shape shape = With(top, Moved(bottom, top.advance + 2 * kScale, 0));
    shape.advance = top.advance + bottom.advance + 4 * kScale;
    shape.strokes.push_back({{top.advance - 3 * kScale, 0}, {top.advance + 7 * kScale, 210}});
    return shape;
  }

  std::array<Shape, 95> ascii_;
};

Glyph GlyphOf(const Shape& shape) {
  Glyph glyph;
  glyph.advance = static_cast<std::int16_t>(shape.advance);
  for (const Stroke& stroke : shape.strokes) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      glyph.segments.push_back(
          {static_cast<std::int16_t>(stroke[i - 1].x), static_cast<std::int16_t>(stroke[i - 1].y),
           static_cast<std::int16_t>(stroke[i].x), static_cast<std::int16_t>(stroke[i].y)});
    }
  }
  return glyph;
}

TGCFont MakeFont(const Composer& h, int number, const std::string& name) {
  TGCFont font;
  font.header.name = name;
  font.header.number = static_cast<std::int16_t>(number);
  font.header.hasGlyphMetrics = 1;
  font.header.defaultAdvance = static_cast<std::int16_t>(h(' ').advance);
  // A requested text height is the height of the capitals.
  font.header.units = kCapHeight;
  font.header.baseline = 0;
  font.header.boldOffset = kScale;
  font.header.overlineHeight = kCapHeight + 4 * kScale;
  font.header.underlineDepth = 5 * kScale;
  for (char c = ' '; c <= '~'; ++c) font.glyphs[static_cast<unsigned char>(c)] = GlyphOf(h(c));
  for (const auto& [letter, shape] : h.Extras()) {
    const std::string code = Utf8ToCp1254(letter);
    font.glyphs[static_cast<unsigned char>(code.at(0))] = GlyphOf(shape);
  }
  return font;
}

// Printable and not a blank, yet without strokes: a character left out.
std::vector<int> MissingGlyphs(const TGCFont& font) {
  std::vector<int> missing;
  for (int code = 0x21; code <= 0xFF; ++code) {
    const std::string utf8 = Cp1254ToUtf8(std::string(1, static_cast<char>(code)));
    const auto first = static_cast<unsigned char>(utf8[0]);
    const bool control =
        code == 0x7F || (first == 0xC2 && static_cast<unsigned char>(utf8[1]) < 0xA0);
    if (!control && code != 0xA0 && font.glyphs[code].segments.empty()) missing.push_back(code);
  }
  return missing;
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto number = args.size() == 4 ? varn::ParseInteger(args[1]) : std::nullopt;
  if (!number || *number < 1 || *number > 32767) {
    std::cerr << "kullanım: varn-make-font KAYNAK.jhf NUMARA AD ÇIKTI.fnt\n";
    return 2;
  }
  const auto ascii = varn::ReadHershey(std::string(args[0]));
  if (!ascii) {
    std::cerr << "okunamadı: " << args[0] << "\n";
    return 1;
  }
  const varn::TGCFont font = varn::MakeFont(varn::Composer(*ascii), *number, std::string(args[2]));
  const std::vector<int> missing = varn::MissingGlyphs(font);
  for (int code : missing) std::cerr << "eksik karakter: " << code << "\n";
  if (!missing.empty()) return 1;
  if (!varn::WriteFileAtomically(std::string(args[3]), varn::EncodeFont(font))) {
    std::cerr << "yazılamadı: " << args[3] << "\n";
    return 1;
  }
  return 0;
}
