#pragma once
// What every fuzz target shares: a scratch folder of its own, the small
// project the targets put their input into, and the work a loaded project
// feeds (validation, contours, a redraw on a canvas that draws nothing).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Binary.h"
#include "canvas/Canvas.h"

namespace varn {
struct Session;
}

namespace varn::fuzz {

// The fuzzer's bytes.
inline ByteView Input(const std::uint8_t* data, std::size_t size) { return {data, size}; }

// A folder of this process, removed when it ends normally; findings leave it
// behind for a look.
const std::filesystem::path& Scratch();

void WriteBytes(const std::filesystem::path& path, ByteView bytes);

// A file of the small project the targets start from (fuzz/fixture), by
// extension: ".kpd5", ".ucg", ".upn", ".MUN5", ".snr".
const Bytes& Fixture(std::string_view extension);

// Writes the small project into the scratch folder afresh, with the file of
// `extension` replaced by `input`, and gives the project file's path.
std::filesystem::path PlaceProject(std::string_view extension, ByteView input);

// Opens the project as the editor does and, when it opened, drives what it
// feeds: the TIN's structure is checked (a loaded TIN that breaks it is a
// finding), the whole view is redrawn, and contours are traced over a few
// levels of its elevation range with the method `variant` picks. `script`
// runs before the redraw, as `varn-cli exec` would run it. Never throws.
void OpenAndExercise(const std::filesystem::path& project, int variant,
                     std::string_view script = {});

// A canvas of a small window that draws nothing: the drawing code runs in
// full, and what it hands the canvas is only checked for sense.
class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void ClipTo(int, int, int, int) override {}
  void NoClip() override {}
  void SetPen(Colour, int, PenStyle, MixMode) override {}
  void SetBrush(Colour, BrushStyle) override {}
  void SetFont(const FontSpec&, Colour) override {}
  void Line(PixelPoint, PixelPoint) override {}
  void Lines(std::span<const PixelSegment>) override {}
  void Polyline(std::span<const PixelPoint>) override {}
  void PolyPolyline(std::span<const PixelPoint> points,
                    std::span<const std::int32_t> runLengths) override;
  void Polygon(std::span<const PixelPoint>) override {}
  void PolyPolygon(std::span<const PixelPoint> points,
                   std::span<const std::int32_t> runLengths) override;
  void FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                              std::span<const std::int32_t> runLengths) override;
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, PixelPoint, PixelPoint) override {}
  void FillRect(int, int, int, int, Colour) override {}
  void Pixel(PixelPoint, Colour) override {}
  void Text(PixelPoint, std::string_view, double) override {}
  int TextWidth(std::string_view text) const override { return 6 * static_cast<int>(text.size()); }
  int TextHeight() const override { return 12; }

 private:
  int width_;
  int height_;
};

}  // namespace varn::fuzz
