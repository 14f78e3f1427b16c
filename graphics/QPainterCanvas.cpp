/*
 * Implements the Canvas calls on a QPainter over a caller's QImage. It converts the canvas's pen,
 * brush, mix-mode and colour values to the toolkit's, and it keeps the mix mode and clip rectangle
 * so that single pixels can go straight into the image's bits. Fonts are built once per distinct
 * FontSpec, with their metrics, character widths and label glyphs; unrotated text tries those
 * glyphs before shaped drawing. Point and line lists are copied into reused member buffers before
 * each painter call.
 */
#include "graphics/QPainterCanvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <numbers>

namespace varn {

namespace {

// Point sizes are meant for a 96 dots-per-inch screen, whatever the image says.
constexpr double kScreenDotsPerPoint = 96.0 / 72.0;

// A value outside the enumerators falls through to a solid line.
Qt::PenStyle ToQt(PenStyle style) {
  switch (style) {
    case PenStyle::Solid:
      return Qt::SolidLine;
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Clear:
      return Qt::NoPen;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle ToQt(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid:
      return Qt::SolidPattern;
    case BrushStyle::Clear:
      return Qt::NoBrush;
    case BrushStyle::Horizontal:
      return Qt::HorPattern;
    case BrushStyle::Vertical:
      return Qt::VerPattern;
    case BrushStyle::ForwardDiagonal:
      return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal:
      return Qt::BDiagPattern;
    case BrushStyle::Cross:
      return Qt::CrossPattern;
    case BrushStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// Copy is plain source-over painting; the others are raster operations that combine source and
// destination pixels bitwise, as XOR drawing needs.
QPainter::CompositionMode ToQt(MixMode mode) {
  switch (mode) {
    case MixMode::Copy:
      return QPainter::CompositionMode_SourceOver;
    case MixMode::Xor:
      return QPainter::RasterOp_SourceXorDestination;
    case MixMode::NotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    case MixMode::Merge:
      return QPainter::RasterOp_SourceOrDestination;
  }
  return QPainter::CompositionMode_SourceOver;
}

// Angle of the ray from the centre towards `p`, in degrees counter-clockwise
// from the positive x axis as seen on the screen.
double ScreenAngle(double cx, double cy, PixelPoint p) {
  // Screen y grows downwards, hence cy - p.y: a point straight above the centre gives 90, one to
  // its right gives 0.
  return std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

// Red sits in bits 0-7, green in 8-15, blue in 16-23: 0x00FF8000 gives red 0, green 128, blue 255.
QColor ToQColor(Colour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QPainterCanvas::QPainterCanvas(QImage& image) : image_(image), painter_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(QPen(Qt::black, 1));
  const QImage::Format format = image_.format();
  // Only 32-bit formats get a pointer to the bits, written one QRgb per pixel; for any other
  // format bits_ stays null and every Pixel goes through the painter.
  if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
      format == QImage::Format_ARGB32_Premultiplied) {
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
  }
}

int QPainterCanvas::Width() const {
  return image_.width();
}
int QPainterCanvas::Height() const {
  return image_.height();
}

void QPainterCanvas::ClipTo(int left, int top, int right, int bottom) {
  // Canvas right and bottom are exclusive, but a QRect from two points includes both: ClipTo(0, 0,
  // 10, 10) covers pixels 0 to 9. The rectangle is kept for DirectPixel, which bypasses the
  // painter's clip.
  clip_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  painter_.setClipRect(*clip_);
}

void QPainterCanvas::NoClip() {
  clip_.reset();
  painter_.setClipping(false);
}

void QPainterCanvas::SetPen(Colour colour, int width, PenStyle style, MixMode mode) {
  // Zero and negative widths become 1, and a pen of width 1 or less is made cosmetic, so it stays
  // one device pixel wide under a scaling transform.
  QPen pen(ToQColor(colour), width < 1 ? 1 : width, ToQt(style), Qt::FlatCap, Qt::MiterJoin);
  if (width <= 1) pen.setCosmetic(true);
  painter_.setPen(pen);
  painter_.setCompositionMode(ToQt(mode));
  mode_ = mode;
}

void QPainterCanvas::SetBrush(Colour colour, BrushStyle style) {
  painter_.setBrush(QBrush(ToQColor(colour), ToQt(style)));
}

// Labels ask for the same two or three fonts hundreds of thousands of times
// in a redraw: each is made, measured and its label glyphs gathered once.
void QPainterCanvas::SetFont(const FontSpec& font, Colour colour) {
  // The colour is taken on every call, before the early returns, so a label can change colour
  // without changing font.
  textColour_ = ToQColor(colour);
  if (font_ != nullptr && font_->spec == font) return;
  // The states live behind unique_ptr, so font_ stays valid while fonts_ grows, and a reused state
  // keeps its cached widths and glyphs.
  for (const std::unique_ptr<FontState>& known : fonts_) {
    if (known->spec != font) continue;
    font_ = known.get();
    painter_.setFont(font_->font);
    return;
  }
  QFont qfont(QString::fromStdString(font.name));
  // A font this machine lacks falls back to a sans-serif, not to whatever
  // the toolkit picks first.
  qfont.setStyleHint(QFont::SansSerif);
  // Points become pixels at 96 dpi, at least 1: a 9-point font gives 9 × 96 / 72 = 12 pixels.
  qfont.setPixelSize(
      std::max(1, static_cast<int>(std::lround(font.pointSize * kScreenDotsPerPoint))));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  painter_.setFont(qfont);
  auto state = std::make_unique<FontState>();
  state->spec = font;
  state->font = painter_.font();
  const QFontMetrics metrics(state->font);
  state->ascent = metrics.ascent();
  state->height = metrics.height();
  state->charWidth.fill(-1);
  state->glyphs = std::make_unique<LabelGlyphs>(state->font);
  font_ = state.get();
  fonts_.push_back(std::move(state));
}

void QPainterCanvas::Line(PixelPoint from, PixelPoint to) {
  painter_.drawLine(from.x, from.y, to.x, to.y);
}

void QPainterCanvas::Lines(std::span<const PixelSegment> segments) {
  lineBuffer_.clear();
  lineBuffer_.reserve(segments.size());
  for (const auto& s : segments) lineBuffer_.emplace_back(s.from.x, s.from.y, s.to.x, s.to.y);
  painter_.drawLines(lineBuffer_.data(), static_cast<int>(lineBuffer_.size()));
}

// The result is the shared member buffer, valid only until the next call.
const std::vector<QPoint>& QPainterCanvas::ToQPoints(std::span<const PixelPoint> points) {
  pointBuffer_.clear();
  pointBuffer_.reserve(points.size());
  for (const auto& p : points) pointBuffer_.emplace_back(p.x, p.y);
  return pointBuffer_;
}

void QPainterCanvas::Polyline(std::span<const PixelPoint> points) {
  const auto& q = ToQPoints(points);
  painter_.drawPolyline(q.data(), static_cast<int>(q.size()));
}

void QPainterCanvas::PolyPolyline(std::span<const PixelPoint> points,
                                  std::span<const std::int32_t> runLengths) {
  std::size_t first = 0;
  for (const std::int32_t length : runLengths) {
    // A negative run or one past the points ends the drawing; runs before it stay drawn. Lengths
    // [3, 2] over 5 points draw points 0-2, then 3-4.
    if (length < 0 || first + static_cast<std::size_t>(length) > points.size()) return;
    Polyline(points.subspan(first, static_cast<std::size_t>(length)));
    first += static_cast<std::size_t>(length);
  }
}

void QPainterCanvas::Polygon(std::span<const PixelPoint> points) {
  const auto& q = ToQPoints(points);
  painter_.drawPolygon(q.data(), static_cast<int>(q.size()), Qt::WindingFill);
}

QPainterPath QPainterCanvas::RunsPath(std::span<const PixelPoint> points,
                                      std::span<const std::int32_t> runLengths) const {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  std::size_t first = 0;
  for (const std::int32_t length : runLengths) {
    // Stops at the first bad run, keeping the runs already added. Each run is its own closed
    // subpath; under non-zero winding an inner run traced the other way round stays a hole.
    if (length < 0 || first + static_cast<std::size_t>(length) > points.size()) break;
    QPolygon polygon;
    for (std::size_t i = first; i < first + static_cast<std::size_t>(length); ++i) {
      polygon << QPoint(points[i].x, points[i].y);
    }
    path.addPolygon(polygon);
    path.closeSubpath();
    first += static_cast<std::size_t>(length);
  }
  return path;
}

void QPainterCanvas::PolyPolygon(std::span<const PixelPoint> points,
                                 std::span<const std::int32_t> runLengths) {
  painter_.drawPath(RunsPath(points, runLengths));
}

void QPainterCanvas::FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                                            std::span<const std::int32_t> runLengths) {
  const QBrush kept = painter_.brush();
  // Fills in the pen's colour, then puts the caller's brush back for later figures.
  painter_.setBrush(QBrush(painter_.pen().color(), Qt::SolidPattern));
  painter_.drawPath(RunsPath(points, runLengths));
  painter_.setBrush(kept);
}

void QPainterCanvas::Ellipse(int left, int top, int right, int bottom) {
  painter_.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void QPainterCanvas::Arc(int left, int top, int right, int bottom, PixelPoint start,
                         PixelPoint end) {
  const double cx = (left + right) / 2.0;
  const double cy = (top + bottom) / 2.0;
  const double from = ScreenAngle(cx, cy, start);
  // The span runs counter-clockwise from start to end and is kept in (0, 360]: from 90 to 0 gives
  // -90, raised to 270.
  double span = ScreenAngle(cx, cy, end) - from;
  // Equal rays make the whole ellipse, as the family's arcs do.
  while (span <= 0) span += 360;
  // Qt takes angles in sixteenths of a degree: 90 degrees is passed as 1440.
  painter_.drawArc(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                   static_cast<int>(std::lround(from * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void QPainterCanvas::FillRect(int left, int top, int right, int bottom, Colour colour) {
  painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(colour));
}

bool QPainterCanvas::DirectPixel(PixelPoint at, Colour colour) {
  // A scaled painter (the overview's magnifier) maps pixels the image's own
  // bits do not know of.
  if (bits_ == nullptr || mode_ != MixMode::Copy) return false;
  if (painter_.transform().type() != QTransform::TxNone) return false;
  // A pixel outside the image or clip counts as handled, as the clipped painter would draw
  // nothing.
  const bool outside = at.x < 0 || at.y < 0 || at.x >= image_.width() || at.y >= image_.height() ||
                       (clip_ && !clip_->contains(at.x, at.y));
  if (outside) return true;
  const QRgb rgb = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  // bytesPerLine_, not width × 4, is the row stride, since rows may be padded.
  reinterpret_cast<QRgb*>(bits_ + at.y * bytesPerLine_)[at.x] = rgb;
  return true;
}

void QPainterCanvas::Pixel(PixelPoint at, Colour colour) {
  if (DirectPixel(at, colour)) return;
  const QPen kept = painter_.pen();
  painter_.setPen(QPen(ToQColor(colour), 1));
  painter_.drawPoint(at.x, at.y);
  painter_.setPen(kept);
}

bool QPainterCanvas::GlyphText(PixelPoint at, std::string_view text) {
  if (font_ == nullptr || !font_->glyphs->Usable()) return false;
  glyphBuffer_.clear();
  positionBuffer_.clear();
  // The origin handed to Append is the baseline, ascent below the label's top-left; the run is
  // then drawn at (0, 0).
  if (!font_->glyphs->Append(text, QPointF(at.x, at.y + font_->ascent), glyphBuffer_,
                             positionBuffer_)) {
    return false;
  }
  if (glyphBuffer_.empty()) return true;
  glyphRun_.setRawFont(font_->glyphs->RawFont());
  glyphRun_.setRawData(glyphBuffer_.data(), positionBuffer_.data(),
                       static_cast<int>(glyphBuffer_.size()));
  const QPen kept = painter_.pen();
  painter_.setPen(textColour_);
  painter_.drawGlyphRun(QPointF(0, 0), glyphRun_);
  painter_.setPen(kept);
  return true;
}

void QPainterCanvas::Text(PixelPoint at, std::string_view text, double angle) {
  // Rotated labels always take the shaped path; unrotated ones only when GlyphText declines.
  if (angle == 0 && GlyphText(at, text)) return;
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // drawText takes a baseline, so the top-left `at` is moved down by the ascent.
  const int ascent = font_ != nullptr ? font_->ascent : QFontMetrics(painter_.font()).ascent();
  const QPen kept = painter_.pen();
  painter_.save();
  painter_.setPen(textColour_);
  painter_.translate(at.x, at.y);
  // The canvas angle turns counter-clockwise on screen, QPainter::rotate clockwise, hence the
  // negation.
  if (angle != 0) painter_.rotate(-angle);
  painter_.drawText(0, ascent, qtext);
  painter_.restore();
  painter_.setPen(kept);
}

int QPainterCanvas::TextWidth(std::string_view text) const {
  // One ASCII character is measured once per font and cached in charWidth; other text is measured
  // on every call with the painter's font.
  const bool oneCharacter = text.size() == 1 && static_cast<unsigned char>(text[0]) < 128;
  if (font_ != nullptr && oneCharacter) {
    int& width = font_->charWidth[static_cast<std::size_t>(text[0])];
    if (width < 0) width = QFontMetrics(font_->font).horizontalAdvance(QString(QChar(text[0])));
    return width;
  }
  return QFontMetrics(painter_.font())
      .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QPainterCanvas::TextHeight() const {
  return font_ != nullptr ? font_->height : QFontMetrics(painter_.font()).height();
}

}  // namespace varn
