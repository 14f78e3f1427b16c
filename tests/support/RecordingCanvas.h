/*
 * Each Canvas drawing call becomes a CanvasCall appended to the public calls vector, stamped with
 * the pen and brush state in effect at that moment. SetPen, SetBrush and SetFont only store state,
 * so a test sees them only through the drawing calls that follow. Text measures are fixed per byte
 * rather than taken from a font, which keeps layouts predictable in tests.
 */
#pragma once
// A canvas that remembers what was drawn on it, call by call, so drawing code
// can be tested without a window or a toolkit.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Canvas.h"

namespace varn::testing {

// One drawing call as recorded; fields that a call does not use keep their defaults.
struct CanvasCall {
  std::string what;                  // "Line", "PolyPolyline", "Ellipse", "Text", ...
  std::vector<PixelPoint> points{};  // the points, boxes as two corners
  // Point counts of each piece, copied as given, for the PolyPolyline, PolyPolygon and
  // FillPolyPolygonWithPen calls.
  std::vector<std::int32_t> runs{};
  std::string text{};
  Colour pen = 0;
  int penWidth = 1;
  PenStyle penStyle = PenStyle::Solid;
  MixMode mode = MixMode::Copy;
  Colour brush = 0;
  BrushStyle brushStyle = BrushStyle::Solid;
  // Only Text sets this; every other call records 0.
  double angle = 0;
};

class RecordingCanvas : public Canvas {
 public:
  // The size is reported through Width and Height only; drawing calls are never clipped to it.
  explicit RecordingCanvas(int width = 1000, int height = 800) : width_(width), height_(height) {}

  // Public so tests can read it and clear it between steps.
  std::vector<CanvasCall> calls;

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Only the request is recorded; later calls are stored unclipped.
  void ClipTo(int left, int top, int right, int bottom) override {
    Record("ClipTo", {{left, top}, {right, bottom}});
  }
  void NoClip() override { Record("NoClip", {}); }

  // Records nothing by itself; the values show up on the next drawing call.
  void SetPen(Colour colour, int width, PenStyle style, MixMode mode) override {
    pen_ = colour;
    penWidth_ = width;
    penStyle_ = style;
    mode_ = mode;
  }
  void SetBrush(Colour colour, BrushStyle style) override {
    brush_ = colour;
    brushStyle_ = style;
  }
  void SetFont(const FontSpec& font, Colour colour) override {
    font_ = font;
    fontColour_ = colour;
  }
  void Line(PixelPoint from, PixelPoint to) override { Record("Line", {from, to}); }
  // Segment i becomes points 2i and 2i + 1.
  void Lines(std::span<const PixelSegment> segments) override {
    std::vector<PixelPoint> points;
    for (const auto& s : segments) {
      points.push_back(s.from);
      points.push_back(s.to);
    }
    Record("Lines", std::move(points));
  }
  void Polyline(std::span<const PixelPoint> points) override {
    Record("Polyline", {points.begin(), points.end()});
  }
  void PolyPolyline(std::span<const PixelPoint> points,
                    std::span<const std::int32_t> runs) override {
    Record("PolyPolyline", {points.begin(), points.end()}, {runs.begin(), runs.end()});
  }
  void Polygon(std::span<const PixelPoint> points) override {
    Record("Polygon", {points.begin(), points.end()});
  }
  void PolyPolygon(std::span<const PixelPoint> points,
                   std::span<const std::int32_t> runs) override {
    Record("PolyPolygon", {points.begin(), points.end()}, {runs.begin(), runs.end()});
  }
  void FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                              std::span<const std::int32_t> runs) override {
    Record("FillPolyPolygonWithPen", {points.begin(), points.end()}, {runs.begin(), runs.end()});
  }
  void Ellipse(int left, int top, int right, int bottom) override {
    Record("Ellipse", {{left, top}, {right, bottom}});
  }
  void Arc(int left, int top, int right, int bottom, PixelPoint start, PixelPoint end) override {
    Record("Arc", {{left, top}, {right, bottom}, start, end});
  }
  // The fill colour goes into the call's brush field, overriding the stamped brush without
  // changing brush_.
  void FillRect(int left, int top, int right, int bottom, Colour colour) override {
    Record("FillRect", {{left, top}, {right, bottom}});
    calls.back().brush = colour;
  }
  // A pixel's colour goes into the pen field of its call, and pen_ stays as it was.
  void Pixel(PixelPoint at, Colour colour) override {
    Record("Pixel", {at});
    calls.back().pen = colour;
  }
  void Text(PixelPoint at, std::string_view text, double angle) override {
    Record("Text", {at});
    calls.back().text = std::string(text);
    calls.back().angle = angle;
    // The font colour is recorded as the pen; the font itself is read through Font().
    calls.back().pen = fontColour_;
  }
  // Six pixels per byte, so "abc" is 18 wide and a multi-byte UTF-8 character counts once for each
  // of its bytes.
  int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 6; }
  int TextHeight() const override { return 10; }

  const FontSpec& Font() const { return font_; }

 private:
  // Takes a snapshot of the current pen and brush; callers that need text, angle or a colour of
  // their own set them on calls.back() afterwards.
  void Record(std::string what, std::vector<PixelPoint> points,
              std::vector<std::int32_t> runs = {}) {
    calls.push_back(CanvasCall{std::move(what),
                               std::move(points),
                               std::move(runs),
                               {},
                               pen_,
                               penWidth_,
                               penStyle_,
                               mode_,
                               brush_,
                               brushStyle_,
                               0});
  }

  int width_;
  int height_;
  Colour pen_ = 0;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  MixMode mode_ = MixMode::Copy;
  Colour brush_ = 0;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  FontSpec font_{};
  Colour fontColour_ = 0;
};

}  // namespace varn::testing
