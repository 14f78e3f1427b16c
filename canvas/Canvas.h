#pragma once
// The drawing surface every 2D picture of the program is painted on: the
// graphics windows, the batch renderer, the symbol picture and the font
// sheets. It speaks in pixels and in the pen, brush and mix modes of the
// family's drawings, so the code that decides what to draw stays free of the
// toolkit; the toolkit's painter implements it in the graphics layer.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "canvas/PixelPoint.h"

namespace varn {

// Windows RGB value, red in the low byte (see model/Palette.h for Rgb()).
using Colour = std::int32_t;

// How the pen and brush mix with what is already drawn. Xor and NotXor erase
// themselves when the same thing is drawn twice (rubber bands, cross-hairs).
enum class MixMode { Copy, Xor, NotXor, Merge };

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

enum class BrushStyle {
  Solid,
  Clear,
  Horizontal,
  Vertical,
  ForwardDiagonal,
  BackwardDiagonal,
  Cross,
  DiagonalCross,
};

// A system font for labels (point numbers, elevations, grid captions).
struct FontSpec {
  std::string name = "Arial";
  int pointSize = 8;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Confines all drawing to the box (right and bottom edges excluded) until
  // NoClip; what is drawn inside is the same pixels as without the box.
  virtual void ClipTo(int left, int top, int right, int bottom) = 0;
  virtual void NoClip() = 0;

  virtual void SetPen(Colour colour, int width, PenStyle style = PenStyle::Solid,
                      MixMode mode = MixMode::Copy) = 0;
  virtual void SetBrush(Colour colour, BrushStyle style) = 0;
  // Font and colour of Text(); the background of text is left as it is.
  virtual void SetFont(const FontSpec& font, Colour colour) = 0;

  // Lines as the family draws them: from the first pixel up to, but not
  // including, the last one.
  virtual void Line(PixelPoint from, PixelPoint to) = 0;
  virtual void Lines(std::span<const PixelSegment> segments) = 0;
  virtual void Polyline(std::span<const PixelPoint> points) = 0;
  // Consecutive runs of `points`, runLengths[i] points in run i, in one call.
  virtual void PolyPolyline(std::span<const PixelPoint> points,
                            std::span<const std::int32_t> runLengths) = 0;
  // Filled with the brush (non-zero winding) and outlined with the pen.
  virtual void Polygon(std::span<const PixelPoint> points) = 0;
  virtual void PolyPolygon(std::span<const PixelPoint> points,
                           std::span<const std::int32_t> runLengths) = 0;
  // Runs filled solid in the pen colour (non-zero winding), as filled fonts
  // are drawn; the brush is left as it was.
  virtual void FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                                      std::span<const std::int32_t> runLengths) = 0;
  // The ellipse inscribed in the box, right and bottom edges excluded.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The counter-clockwise arc of the ellipse in the box from the ray towards
  // `start` to the ray towards `end`.
  virtual void Arc(int left, int top, int right, int bottom, PixelPoint start, PixelPoint end) = 0;
  virtual void FillRect(int left, int top, int right, int bottom, Colour colour) = 0;
  virtual void Pixel(PixelPoint at, Colour colour) = 0;
  // `text` is UTF-8; `at` is the top-left corner of the text before it is
  // turned by `angle` degrees counter-clockwise about that corner.
  virtual void Text(PixelPoint at, std::string_view text, double angle = 0) = 0;
  virtual int TextWidth(std::string_view text) const = 0;
  virtual int TextHeight() const = 0;
};

}  // namespace varn
