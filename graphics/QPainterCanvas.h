#pragma once
// The canvas over the toolkit's painter, drawing into an image that a window
// shows or the batch renderer saves. Antialiasing stays off: the family's
// drawings are pixel-exact, and XOR figures only erase themselves when every
// pixel is hit the same way twice.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/Canvas.h"
#include "graphics/LabelGlyphs.h"

namespace varn {

class QPainterCanvas final : public Canvas {
 public:
  // Paints on `image`, which must outlive the canvas.
  explicit QPainterCanvas(QImage& image);

  int Width() const override;
  int Height() const override;
  void ClipTo(int left, int top, int right, int bottom) override;
  void NoClip() override;

  void SetPen(Colour colour, int width, PenStyle style, MixMode mode) override;
  void SetBrush(Colour colour, BrushStyle style) override;
  void SetFont(const FontSpec& font, Colour colour) override;

  void Line(PixelPoint from, PixelPoint to) override;
  void Lines(std::span<const PixelSegment> segments) override;
  void Polyline(std::span<const PixelPoint> points) override;
  void PolyPolyline(std::span<const PixelPoint> points,
                    std::span<const std::int32_t> runLengths) override;
  void Polygon(std::span<const PixelPoint> points) override;
  void PolyPolygon(std::span<const PixelPoint> points,
                   std::span<const std::int32_t> runLengths) override;
  void FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                              std::span<const std::int32_t> runLengths) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, PixelPoint start, PixelPoint end) override;
  void FillRect(int left, int top, int right, int bottom, Colour colour) override;
  void Pixel(PixelPoint at, Colour colour) override;
  void Text(PixelPoint at, std::string_view text, double angle) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight() const override;

  // The painter, for what only the graphics layer draws (raster images).
  QPainter& Painter() { return painter_; }

 private:
  // A font made once for the canvas's life, with what labels ask of it.
  struct FontState {
    FontSpec spec;
    QFont font;
    int ascent = 0;
    int height = 0;
    // Widths of single characters, -1 until asked.
    std::array<int, 128> charWidth{};
    std::unique_ptr<LabelGlyphs> glyphs;
  };
  FontState& Font();
  // The label set from cached glyphs; false when it has to be shaped.
  bool GlyphText(PixelPoint at, std::string_view text);
  // Pixels written straight into the image, as a one-pixel pen in copy
  // mode would paint them; false when the painter must do it.
  bool DirectPixel(PixelPoint at, Colour colour);

  const std::vector<QPoint>& ToQPoints(std::span<const PixelPoint> points);
  // Runs of a filled figure as one path, non-zero winding.
  QPainterPath RunsPath(std::span<const PixelPoint> points,
                        std::span<const std::int32_t> runLengths) const;

  QImage& image_;
  QPainter painter_;
  QColor textColour_;
  std::vector<std::unique_ptr<FontState>> fonts_;
  FontState* font_ = nullptr;
  MixMode mode_ = MixMode::Copy;
  std::optional<QRect> clip_;
  // The image's pixels, fixed while the painter is active on it; null when
  // its format is not one pixels can be written to directly.
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  QGlyphRun glyphRun_;
  std::vector<quint32> glyphBuffer_;
  std::vector<QPointF> positionBuffer_;
  std::vector<QPoint> pointBuffer_;
  std::vector<QLine> lineBuffer_;
};

// Windows RGB (red in the low byte) as the toolkit's colour.
QColor ToQColor(Colour colour);

}  // namespace varn
