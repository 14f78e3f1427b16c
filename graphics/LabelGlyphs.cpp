/*
 * Builds, for one font, a table of the glyph index and advance of each label character by laying
 * out every ordered pair of them once; Append then places labels from that table without shaping.
 * The table is usable only when the layout gives a single glyph run with one glyph per character,
 * and the same glyph and advance for a character wherever it occurs.
 */
#include "graphics/LabelGlyphs.h"

#include <QList>
#include <QString>
#include <QTextLayout>

namespace varn {
namespace {

// Every ordered pair of the characters, so that the layout shows any kerning
// or glyph substitution between two of them.
QString AllPairs(std::string_view characters) {
  QString text;
  for (const char a : characters) {
    for (const char b : characters) {
      text += QChar(a);
      text += QChar(b);
    }
  }
  return text;
}

}  // namespace

int LabelGlyphs::IndexOf(char c) {
  const std::size_t at = kCharacters.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

LabelGlyphs::LabelGlyphs(const QFont& font) {
  const QString text = AllPairs(kCharacters);
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // A very wide line keeps the whole text on one line, so one run can cover every pair.
  line.setLineWidth(1e9);
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // Several runs, such as a fallback font for some character, leave the font unusable.
  if (runs.size() != 1) return;
  const QList<quint32> glyphs = runs[0].glyphIndexes();
  const QList<QPointF> positions = runs[0].positions();
  // Glyphs are paired with characters by position, so there must be exactly one glyph per
  // character.
  if (glyphs.size() != text.size() || positions.size() != text.size()) return;
  std::array<bool, kCharacters.size()> known{};
  // The last character has no following position, so its advance is not measured there; it also
  // appears earlier in the text.
  for (qsizetype k = 0; k + 1 < text.size(); ++k) {
    const auto i = static_cast<std::size_t>(IndexOf(static_cast<char>(text[k].unicode())));
    // The distance to the next glyph's position includes any kerning the layout applied to that
    // pair.
    const qreal advance = positions[k + 1].x() - positions[k].x();
    if (!known[i]) {
      known[i] = true;
      glyph_[i] = glyphs[k];
      advance_[i] = advance;
    } else if (glyph_[i] != glyphs[k] || advance_[i] != advance) {
      return;
    }
  }
  // Every label character must have been seen.
  for (const bool k : known) {
    if (!k) return;
  }
  rawFont_ = runs[0].rawFont();
  usable_ = rawFont_.isValid();
}

bool LabelGlyphs::Append(std::string_view text, QPointF origin, std::vector<quint32>& glyphs,
                         std::vector<QPointF>& positions) const {
  if (!usable_) return false;
  const std::size_t start = glyphs.size();
  qreal x = origin.x();
  for (const char c : text) {
    const int i = IndexOf(c);
    if (i < 0) {
      // Undoes the partial append so the caller's vectors are as they were.
      glyphs.resize(start);
      positions.resize(start);
      return false;
    }
    glyphs.push_back(glyph_[static_cast<std::size_t>(i)]);
    positions.emplace_back(x, origin.y());
    x += advance_[static_cast<std::size_t>(i)];
  }
  return true;
}

}  // namespace varn
