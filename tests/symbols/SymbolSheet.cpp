// varn-symbol-sheet: draws every line type and every point symbol of the
// libraries into a PNG picture, so a person can look them over. Each line
// type is drawn along a long, a slanting and a short segment; each symbol
// plain, turned and scaled, and as its 32 x 32 picture.
//
//   varn-symbol-sheet DATA-DIRECTORY OUT.png

#include <QImage>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

#include "base/FileIo.h"
#include "fonts/FontMan.h"
#include "graphics/QPainterCanvas.h"
#include "model/Palette.h"
#include "symbols/DrawSymbols.h"
#include "symbols/LibraryFiles.h"
#include "symbols/LineTypeLibrary.h"
#include "symbols/PatternedSegment.h"
#include "symbols/SymbolLibraryFormat.h"
#include "symbols/SymbolPicture.h"

namespace varn {
namespace {

constexpr int kWidth = 900;
constexpr int kRow = 60;
constexpr Colour kInk = Rgb(0, 0, 0);
constexpr Colour kLabel = Rgb(0, 0, 160);

void Label(TGCFontMan& fonts, Canvas& canvas, const std::string& text, int x, int y) {
  canvas.SetPen(kLabel, 1);
  fonts.DrawString(canvas, 1, text, {.x = double(x), .y = double(y), .height = 14, .width = 12});
}

int DrawLineTypes(TGCFontMan& fonts, Canvas& canvas, const LineTypeLibrary& library, int top) {
  int y = top;
  for (int type = 1; type <= kLineTypeCount; ++type) {
    if (library.LineTypeStart(type) <= 0) continue;
    Label(fonts, canvas, "Hat tipi " + std::to_string(type), 10, y + 25);
    canvas.SetPen(kInk, 1);
    DrawPatternedSegment(canvas, library, type, kInk, {130, y + 20}, {520, y + 20});
    DrawPatternedSegment(canvas, library, type, kInk, {560, y + 45}, {700, y + 5});
    DrawPatternedSegment(canvas, library, type, kInk, {740, y + 20}, {790, y + 20});
    DrawPatternedSegment(canvas, library, type, kInk, {840, y + 5}, {840, y + 50});
    y += kRow;
  }
  return y;
}

// A view of 20 pixels to the metre whose world origin is the canvas's
// top-left corner, so a symbol at (x, y) pixels lies at (-y / 20, x / 20).
ViewRecord SheetView(int height) {
  ViewRecord view;
  view.Scale = 20;
  view.ClientHeight = height;
  view.ClientWidth = kWidth;
  return view;
}

void DrawSymbolRow(TGCFontMan& fonts, Canvas& canvas, const ViewRecord& view,
                   const SymbolLibrary& library, int position, int y) {
  const SymbolItem& item = library.symbols[static_cast<std::size_t>(position - 1)];
  Label(fonts, canvas, std::to_string(item.number) + " " + item.description, 10, y + 35);
  DrawSymbolPicture(canvas, library, position, {230, y + 10});
  canvas.SetPen(kInk, 1);
  canvas.SetBrush(0, BrushStyle::Clear);
  const double x = (view.ClientHeight - (y + 30)) / view.Scale;
  const double turns[] = {0, std::numbers::pi / 6, std::numbers::pi / 2};
  for (int i = 0; i < 3; ++i) {
    const double scale = i == 0 ? 1 : 1.5;
    DrawSymbol(canvas, view, library, position,
               {x, (340 + 120 * i) / view.Scale, scale, scale, turns[i]}, Rgb(200, 0, 0));
  }
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  using namespace varn;
  if (argc != 3) {
    std::cerr << "kullanım: varn-symbol-sheet VERİ-KLASÖRÜ ÇIKTI.png\n";
    return 2;
  }
  const std::filesystem::path data = argv[1];
  const auto lineTypes =
      DecodeLineTypes(ReadWholeFile(LibraryFile(data, kDefaultLibraryName, kLineTypeExtension)));
  const auto symbols = DecodeSymbolLibrary(
      ReadWholeFile(LibraryFile(data, kDefaultLibraryName, kSymbolLibraryExtension)));
  TGCFontMan fonts;
  if (!lineTypes || !symbols || !fonts.LoadFont(data / "velka.fnt")) {
    std::cerr << "kütüphaneler okunamadı: " << data << "\n";
    return 1;
  }
  const int height = 40 + kRow * (kLineTypeCount + symbols->SymbolCount());
  QImage image(kWidth, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  int bottom = 0;
  {
    QPainterCanvas canvas(image);
    int y = DrawLineTypes(fonts, canvas, *lineTypes, 10);
    const ViewRecord view = SheetView(height);
    for (int position = 1; position <= symbols->SymbolCount(); ++position, y += kRow) {
      DrawSymbolRow(fonts, canvas, view, *symbols, position, y);
    }
    bottom = y + 10;
  }
  return image.copy(0, 0, kWidth, bottom).save(argv[2]) ? 0 : 1;
}
