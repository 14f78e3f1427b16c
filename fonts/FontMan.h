#pragma once
// The vector font manager: owns the loaded font files, finds fonts by number
// or name, measures strings and lays out their strokes. The drawing layer
// hands the strokes to the canvas.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Canvas.h"
#include "fonts/Font.h"
#include "fonts/StrokeBuffer.h"
#include "fonts/TextPlacement.h"

namespace varn {

// The font every text falls back on; the default font file holds it.
inline constexpr int kDefaultFontNumber = 1;

// One loaded font file.
struct TGCFontFile {
  std::filesystem::path path{};
  TGCFont font{};
};

class TGCFontMan {
 public:
  // None when the file is missing, not a font file, or cut short. Loading a
  // file twice keeps two copies; lookups find the first. The font stays
  // where it is for as long as the manager lives.
  const TGCFont* LoadFont(const std::filesystem::path& path);

  // The first font, in loading order, with that number or exactly that name.
  const TGCFont* FontByNumber(int number) const;
  const TGCFont* FontByName(std::string_view name) const;

  // The font a text in font `number` is drawn in: that font, else font 1
  // (a project font file may be missing), else none.
  const TGCFont* FontForText(int number) const;

  // `text` is UTF-8, as the program holds it; each character is drawn with
  // the glyph of its code in code page 1254. An unknown font measures 0.
  double StringWidth(int number, std::string_view text, double height, double width) const;

  // The strokes of the text, in the manager's buffer, valid until the next
  // call. Empty when no font is found for it.
  const StrokeBuffer& StrokeString(int number, std::string_view text,
                                   const TextPlacement& placement);

  // The text on the canvas in its current pen: one poly-line call for the
  // strokes, or one poly-polygon call for a filled font.
  void DrawString(Canvas& canvas, int number, std::string_view text,
                  const TextPlacement& placement);

 private:
  std::vector<std::unique_ptr<TGCFontFile>> files_;
  StrokeBuffer strokeBuffer_;
};

}  // namespace varn
