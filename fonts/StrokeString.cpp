/*
 * Turns a string of code page bytes into pixel runs. LayOut first sums the advances to get the
 * length it needs for alignment, then moves a pen position p along the string and rotates each
 * glyph origin about the reference point. StrokeLayout scales font units to pixels, flips y,
 * applies the italic shear and the rotation, and joins connected segments into one run. BeginRun
 * closes the run from runStart_ to the current point count, so a run is closed before each new one
 * starts and once at the end by Finish. Capacity is checked before each glyph copy, so the
 * reserved buffer never has to grow.
 */
#include "fonts/StrokeString.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace varn {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
// The slant of italic text: tan 12.15 degrees, to the right going up.
constexpr double kItalicSlant = -0.21534196097;

struct Offset {
  double x = 0;
  double y = 0;
};

// Clamping before the cast keeps the conversion defined for huge values; nearbyint rounds in the
// current mode, which by default sends 2.5 to 2.
std::int32_t ToPixel(double value) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), kLowest, kHighest));
}

// Lays glyphs out along a rotated baseline; local offsets (u, v) are pixels
// with v downwards.
class StrokeLayout {
 public:
  StrokeLayout(const TGCFont& font, const TextPlacement& placement, StrokeBuffer& out) : out_(out) {
    const int style = placement.style;
    const double a = placement.angle * kRadiansPerDegree;
    c_ = std::cos(a);
    s_ = std::sin(a);
    // For example, a width of 20 px and 200 units give 0.1 px per unit. Drawable has already made
    // sure units is positive.
    sx_ = placement.width / font.header.units;
    // The negative scale flips font y, which points up, into screen v, which points down.
    sy_ = -placement.height / font.header.units;
    k_ = (style & kStyleItalic) != 0 ? kItalicSlant : 0;
    overline_ = (style & kStyleOverline) != 0;
    underline_ = (style & kStyleUnderline) != 0;
    // Because sy_ is negative, the overline lands above the glyph origin and the underline below
    // the baseline.
    yo_ = (font.header.baseline + font.header.overlineHeight) * sy_;
    yu_ = (font.header.baseline - font.header.underlineDepth) * sy_;
  }

  double Sx() const { return sx_; }
  double Sy() const { return sy_; }

  // At 90 degrees (c 0, s 1), the offset (10, 0) becomes (0, -10), that is, straight up the
  // screen.
  Offset Rotate(double u, double v) const { return {u * c_ + v * s_, -u * s_ + v * c_}; }

  // False, adding nothing, when the glyph copy would not fit the buffer.
  bool DrawGlyph(const Glyph& glyph, Offset origin) {
    // At most: a run of two points for every segment, and each line.
    const std::size_t runs = glyph.segments.size() + (overline_ ? 1 : 0) + (underline_ ? 1 : 0);
    // The worst case is that each segment starts a new run of two points. For example, 10 segments
    // plus an underline make 11 runs and need 22 points. Checking first keeps every glyph copy
    // whole.
    if (out_.points.size() + 2 * runs > StrokeBuffer::kPointCapacity ||
        out_.runLengths.size() + runs > StrokeBuffer::kRunCapacity) {
      return false;
    }
    const GlyphSegment* previous = nullptr;
    for (const GlyphSegment& segment : glyph.segments) {
      // Only the segment just before is compared; a continuing segment adds just its end point.
      const bool continues =
          previous != nullptr && segment.x1 == previous->x2 && segment.y1 == previous->y2;
      if (!continues) {
        BeginRun();
        Append(origin, GlyphPoint(segment.x1, segment.y1));
      }
      Append(origin, GlyphPoint(segment.x2, segment.y2));
      previous = &segment;
    }
    if (overline_) AddLine(glyph, origin, yo_);
    if (underline_) AddLine(glyph, origin, yu_);
    return true;
  }

  void Finish() { BeginRun(); }

 private:
  // Shear: gy * sy_ is negative above the baseline and k_ is negative, so raised points move
  // right.
  Offset GlyphPoint(double gx, double gy) const { return {gx * sx_ + k_ * gy * sy_, gy * sy_}; }

  void AddLine(const Glyph& glyph, Offset origin, double v) {
    BeginRun();
    Append(origin, {k_ * v, v});
    // The line runs from the glyph origin to its advance, sheared by the same slant as the glyph.
    Append(origin, {glyph.advance * sx_ + k_ * v, v});
  }

  // Closes the run being gathered, if it has any points.
  void BeginRun() {
    // With no points gathered since the last start, the length is 0 and no run is added.
    const auto length = static_cast<std::int32_t>(out_.points.size() - runStart_);
    if (length > 0) out_.runLengths.push_back(length);
    runStart_ = out_.points.size();
  }

  void Append(Offset origin, Offset local) {
    const Offset r = Rotate(local.x, local.y);
    out_.points.push_back({ToPixel(origin.x + r.x), ToPixel(origin.y + r.y)});
  }

  StrokeBuffer& out_;
  double c_ = 1;
  double s_ = 0;
  double sx_ = 0;
  double sy_ = 0;
  double k_ = 0;
  bool overline_ = false;
  bool underline_ = false;
  double yo_ = 0;
  double yu_ = 0;
  std::size_t runStart_ = 0;
};

bool Drawable(const TGCFont& font, double height, double width) {
  // The units check also guards the divisions by units in StrokeLayout and StringWidth.
  return height > kSmallestTextSize && width > kSmallestTextSize && font.header.units > 0;
}

const Glyph& GlyphOf(const TGCFont& font, char code) {
  // Through unsigned char, the bytes 128 to 255 index glyphs 128 to 255 rather than going
  // negative.
  return font.glyphs[static_cast<unsigned char>(code)];
}

void LayOut(const TGCFont& font, std::string_view codes, const TextPlacement& placement,
            StrokeBuffer& out) {
  out.Clear();
  if (!Drawable(font, placement.height, placement.width)) return;
  StrokeLayout layout(font, placement, out);
  const double sx = layout.Sx();
  const bool bold = (placement.style & kStyleBold) != 0;
  const double b = bold ? font.header.boldOffset * sx : 0;
  const bool boldCopy = b > 0;

  double total = 0;
  for (char code : codes) total = total + GlyphOf(font, code).advance * sx;
  // Bold adds b between characters. For example, three glyphs of 100 units at sx 0.1 with b = 2
  // give 30 + 4 = 34.
  if (bold && !codes.empty()) total = total + (static_cast<double>(codes.size()) - 1) * b;

  double dx = 0;
  // Centre wins over right, and middle wins over top, as the enum comments say.
  if ((placement.align & kAlignCentre) != 0) {
    dx = -total / 2;
  } else if ((placement.align & kAlignRight) != 0) {
    dx = -total;
  }
  double dy = 0;
  if ((placement.align & kAlignMiddle) != 0) {
    dy = placement.height / 2;
  } else if ((placement.align & kAlignTop) != 0) {
    dy = placement.height;
  }
  // For example, baseline 50 at sy -0.1 adds 5 px, moving the glyph origin below the reference so
  // the baseline passes through it.
  dy = dy - font.header.baseline * layout.Sy();

  double p = dx;
  for (char code : codes) {
    const Glyph& glyph = GlyphOf(font, code);
    // The pen offset turns with the text, so the glyphs follow the angle.
    const Offset r = layout.Rotate(p, dy);
    Offset origin{placement.x + r.x, placement.y + r.y};
    // The rest of the string is dropped, but Finish still closes the last run.
    if (!layout.DrawGlyph(glyph, origin)) break;
    if (boldCopy) {
      // The second copy sits b further along, and the advance is added after it, so each bold
      // glyph takes its advance plus b.
      p = p + b;
      const Offset shift = layout.Rotate(b, 0);
      origin = {origin.x + shift.x, origin.y + shift.y};
      if (!layout.DrawGlyph(glyph, origin)) break;
    }
    p = p + glyph.advance * sx;
  }
  layout.Finish();
}

}  // namespace

void StrokeString(const TGCFont& font, std::string_view codes, const TextPlacement& placement,
                  StrokeBuffer& out) {
  LayOut(font, codes, placement, out);
  // Set after LayOut, because its Clear resets filled.
  out.filled = font.IsFilled();
}

double StringWidth(const TGCFont& font, std::string_view codes, double height, double width) {
  if (!Drawable(font, height, width)) return 0;
  double total = 0;
  // Bold spacing is not counted here, unlike LayOut's total; the height only matters to the
  // Drawable check.
  for (char code : codes) total = total + GlyphOf(font, code).advance * width / font.header.units;
  return total;
}

}  // namespace varn
