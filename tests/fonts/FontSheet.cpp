// varn-font-sheet: draws every character of a font file from the blank to
// code 255 in a 16-column grid, then a line of Turkish text, into a plain PBM
// picture, so a person can look the glyphs over.
//
//   varn-font-sheet FONT.fnt OUT.pbm

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1254.h"
#include "fonts/FontFormat.h"
#include "fonts/StrokeString.h"

namespace varn {
namespace {

// Each character gets an 80-pixel square cell; 14 rows of 16 cells hold the 224 codes from 0x20 to
// 0xFF.
constexpr int kCell = 80;
constexpr int kColumns = 16;
constexpr int kRows = 14;
constexpr double kHeight = 36;

// A one-bit picture stored row-major; Set drops points that fall outside it, so strokes may run
// past the edges.
class Bitmap {
 public:
  Bitmap(int width, int height)
      : width_(width), height_(height), ink_(static_cast<std::size_t>(width * height)) {}

  // Integer line drawing with one error term for every direction. A step moves x when twice the
  // error reaches dy, and moves y when twice the error is at most dx; a diagonal step moves both.
  // Both ends are inked: from (0,0) to (2,1) the pixels (0,0), (1,1) and (2,1) are set.
  void Line(PixelPoint a, PixelPoint b) {
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int stepX = a.x < b.x ? 1 : -1;
    const int stepY = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      Set(a.x, a.y);
      if (a.x == b.x && a.y == b.y) return;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        a.x += stepX;
      }
      if (twice <= dx) {
        error += dx;
        a.y += stepY;
      }
    }
  }

  // Joins consecutive points within each run, so a run of n points draws n-1 lines and a one-point
  // run draws nothing. The filled flag is not consulted, so filled glyphs come out as outlines.
  void Draw(const StrokeBuffer& buffer) {
    std::size_t next = 0;
    for (std::int32_t length : buffer.runLengths) {
      for (std::size_t i = next + 1; i < next + static_cast<std::size_t>(length); ++i) {
        Line(buffer.points[i - 1], buffer.points[i]);
      }
      next += static_cast<std::size_t>(length);
    }
  }

  // Plain PBM: a P1 header with the width and height, then one character per pixel, 1 for ink.
  void WritePbm(std::ostream& out) const {
    out << "P1\n" << width_ << ' ' << height_ << '\n';
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        out << (ink_[static_cast<std::size_t>(y * width_ + x)] ? '1' : '0');
      }
      out << '\n';
    }
  }

 private:
  void Set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      ink_[static_cast<std::size_t>(y * width_ + x)] = true;
    }
  }

  int width_;
  int height_;
  std::vector<bool> ink_;
};

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  // Exit code 2 marks wrong usage; 1 marks an unreadable font or a failed write.
  if (argc != 3) {
    std::cerr << "kullanım: varn-font-sheet FONT.fnt ÇIKTI.pbm\n";
    return 2;
  }
  const auto font = varn::ReadFontFile(argv[1]);
  if (!font) {
    std::cerr << "font okunamadı: " << argv[1] << "\n";
    return 1;
  }
  const int textRows = 3;
  // 1280 by 1360 pixels: the glyph grid plus three cell rows for the text lines.
  varn::Bitmap bitmap(varn::kColumns * varn::kCell, (varn::kRows + textRows) * varn::kCell);
  varn::StrokeBuffer buffer;
  for (int code = 0x20; code <= 0xFF; ++code) {
    const int cell = code - 0x20;
    // Cell centres: code 0x41 is cell 33, in column 1 and row 2, so it is centred at (120, 200).
    const double x = (cell % varn::kColumns + 0.5) * varn::kCell;
    const double y = (cell / varn::kColumns + 0.5) * varn::kCell;
    // Each code is passed as its own byte without conversion, while the text lines below are
    // converted from UTF-8 to code page 1254 first.
    const std::string text(1, static_cast<char>(code));
    varn::StrokeString(
        *font, text, {.x = x, .y = y, .height = varn::kHeight, .width = varn::kHeight, .align = 5},
        buffer);
    bitmap.Draw(buffer);
    // A small mark at the reference pixel shows where each cell's centre is.
    bitmap.Line({static_cast<int>(x) - 2, static_cast<int>(y) + 30},
                {static_cast<int>(x) + 2, static_cast<int>(y) + 30});
  }
  const std::string_view lines[] = {"ÇIĞ ığ İi Öö Şş Üü Çç 12°34' ±0.05 m² 3×4 m³",
                                    "Kot: 123.45 Şehir Mühendisliği Ölçü İşleri"};
  // The text baselines lie at (14 + 0.7 + row) × 80, that is 1176 and 1256 pixels, and the styled
  // line lies at 1336.
  for (int row = 0; row < 2; ++row) {
    varn::StrokeString(
        *font, varn::Utf8ToCp1254(lines[row]),
        {.x = 20, .y = (varn::kRows + 0.7 + row) * varn::kCell, .height = 32, .width = 32}, buffer);
    bitmap.Draw(buffer);
  }
  varn::StrokeString(*font, varn::Utf8ToCp1254("Eğik, kalın ve altı çizili"),
                     {.x = 20,
                      .y = (varn::kRows + 2.7) * varn::kCell,
                      .height = 32,
                      .width = 32,
                      .style = 1 | 2 | 8},
                     buffer);
  bitmap.Draw(buffer);
  std::ofstream out(argv[2]);
  bitmap.WritePbm(out);
  // The stream state after writing sets the exit code, so a failed open or write returns 1.
  return out ? 0 : 1;
}
