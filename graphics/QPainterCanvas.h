#pragma once
// The canvas over the toolkit's painter, drawing into an image that a window
// shows or the batch renderer saves. Antialiasing stays off: the family's
// drawings are pixel-exact, and XOR figures only erase themselves when every
// pixel is hit the same way twice.

#include <QImage>
#include <QPainter>
#include <vector>

#include "canvas/Canvas.h"

namespace varn {

class QPainterCanvas final : public Canvas {
 public:
  // Paints on `image`, which must outlive the canvas.
  explicit QPainterCanvas(QImage& image);

  int Width() const override;
  int Height() const override;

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
  const std::vector<QPoint>& ToQPoints(std::span<const PixelPoint> points);
  // Runs of a filled figure as one path, non-zero winding.
  QPainterPath RunsPath(std::span<const PixelPoint> points,
                        std::span<const std::int32_t> runLengths) const;

  QImage& image_;
  QPainter painter_;
  QColor textColour_;
  std::vector<QPoint> pointBuffer_;
  std::vector<QLine> lineBuffer_;
};

// Windows RGB (red in the low byte) as the toolkit's colour.
QColor ToQColor(Colour colour);

}  // namespace varn
