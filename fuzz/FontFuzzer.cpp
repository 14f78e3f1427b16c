// A vector font file (.fnt): loaded, then every character measured and
// drawn on a small canvas in the ways texts are drawn.

#include <string>

#include "fonts/FontFormat.h"
#include "fonts/FontMan.h"
#include "fuzz/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varn;
  const std::filesystem::path path = fuzz::Scratch() / "fuzz.fnt";
  fuzz::WriteBytes(path, fuzz::Input(data, size));
  ReadFontIdentity(path);
  TGCFontMan fonts;
  const TGCFont* font = fonts.LoadFont(path);
  if (font == nullptr) return 0;
  // Every code of code page 1254 that has a character, as UTF-8.
  std::string text = "AĞıİşŞçÇöÖüÜ 0123456789 ,.;:-+*/()[]{}<>=?!\"'%&";
  for (char c = ' '; c <= '~'; ++c) text += c;
  fuzz::NullCanvas canvas(64, 48);
  const int number = font->header.number;
  for (const int style : {0, kStyleItalic | kStyleUnderline, kStyleBold | kStyleOverline}) {
    const TextPlacement placement{.angle = 30.0 * style, .x = 5, .y = 40, .height = 12,
                                  .width = 9, .align = style, .style = style};
    fonts.StringWidth(number, text, placement.height, placement.width);
    fonts.DrawString(canvas, number, text, placement);
  }
  return 0;
}
