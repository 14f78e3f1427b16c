/*
 * Each loaded font lives in its own heap block, so the pointers handed out stay valid while files_
 * grows; every lookup scans in loading order. Text comes in as UTF-8 and is turned into code page
 * 1254 bytes before it is measured or laid out. A font number that is not loaded falls back on the
 * default font. DrawString goes through StrokeString's single buffer, so each call overwrites the
 * strokes of the one before.
 */
#include "fonts/FontMan.h"

#include <algorithm>

#include "base/Cp1254.h"
#include "fonts/FontFormat.h"
#include "fonts/StrokeString.h"

namespace varn {

const TGCFont* TGCFontMan::LoadFont(const std::filesystem::path& path) {
  std::optional<TGCFont> font = ReadFontFile(path);
  if (!font) return nullptr;
  // The unique_ptr keeps the font's address fixed when the vector reallocates.
  files_.push_back(std::make_unique<TGCFontFile>(TGCFontFile{path, std::move(*font)}));
  return &files_.back()->font;
}

const TGCFont* TGCFontMan::FontByNumber(int number) const {
  const auto it = std::find_if(files_.begin(), files_.end(),
                               [number](const auto& f) { return f->font.header.number == number; });
  return it == files_.end() ? nullptr : &(*it)->font;
}

const TGCFont* TGCFontMan::FontByName(std::string_view name) const {
  const auto it = std::find_if(files_.begin(), files_.end(),
                               [name](const auto& f) { return f->font.header.name == name; });
  return it == files_.end() ? nullptr : &(*it)->font;
}

const TGCFont* TGCFontMan::FontForText(int number) const {
  const TGCFont* font = FontByNumber(number);
  // For example, with font 7 not loaded, font 1 is used; when font 1 is missing too, the result is
  // null.
  return font != nullptr ? font : FontByNumber(kDefaultFontNumber);
}

double TGCFontMan::StringWidth(int number, std::string_view text, double height,
                               double width) const {
  const TGCFont* font = FontForText(number);
  return font == nullptr ? 0 : varn::StringWidth(*font, Utf8ToCp1254(text), height, width);
}

const StrokeBuffer& TGCFontMan::StrokeString(int number, std::string_view text,
                                             const TextPlacement& placement) {
  const TGCFont* font = FontForText(number);
  if (font == nullptr) {
    // Cleared so the caller does not get the strokes of the previous string.
    strokeBuffer_.Clear();
  } else {
    varn::StrokeString(*font, Utf8ToCp1254(text), placement, strokeBuffer_);
  }
  return strokeBuffer_;
}

namespace {

void HandOver(Canvas& canvas, const StrokeBuffer& strokes) {
  // No font, a too-small size or an empty string leave no runs, and then no canvas call is made.
  if (strokes.runLengths.empty()) return;
  if (strokes.filled) {
    canvas.FillPolyPolygonWithPen(strokes.points, strokes.runLengths);
  } else {
    canvas.PolyPolyline(strokes.points, strokes.runLengths);
  }
}

}  // namespace

void TGCFontMan::DrawString(Canvas& canvas, int number, std::string_view text,
                            const TextPlacement& placement) {
  HandOver(canvas, StrokeString(number, text, placement));
}

}  // namespace varn
