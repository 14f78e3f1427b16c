#pragma once
// The labels of a plan are numbers: point numbers and elevations, a dozen
// characters written hundreds of thousands of times in a redraw. Shaping
// every label anew would cost most of a large redraw, so the glyphs of these
// characters are taken from the toolkit's own layout once per font and set
// side by side here, which is what the layout itself does with them. A font
// whose layout of these characters is not simply their advances one after
// the other (kerning between two of them, a glyph from another font) is left
// to the toolkit.

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <string_view>
#include <vector>

namespace varn {

class LabelGlyphs {
 public:
  explicit LabelGlyphs(const QFont& font);

  // Whether this font's labels can be set here at all.
  bool Usable() const { return usable_; }

  // Appends the glyphs of `text` with the baseline starting at `origin`;
  // false (and nothing appended) when a character is not one of the label
  // characters or the font is not usable.
  bool Append(std::string_view text, QPointF origin, std::vector<quint32>& glyphs,
              std::vector<QPointF>& positions) const;

  const QRawFont& RawFont() const { return rawFont_; }

 private:
  static constexpr std::string_view kCharacters = "0123456789 -.";
  // Where each character of kCharacters is kept; -1 for any other.
  static int IndexOf(char c);

  bool usable_ = false;
  QRawFont rawFont_;
  std::array<quint32, kCharacters.size()> glyph_{};
  std::array<qreal, kCharacters.size()> advance_{};
};

}  // namespace varn
