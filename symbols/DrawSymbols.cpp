/*
 * DrawSymbols walks the project's symbol table in order and skips records whose layer, symbol or
 * point number is out of range, whose layer is off, or whose point is not strictly inside the clip
 * window. It sets a pen only when the layer differs from that of the previous drawn symbol.
 * DrawSymbol builds a SymbolFrame whose pixelOf scales and turns a symbol's (a, b) into world and
 * then screen coordinates, and hands the library's instructions to PlaySymbol. An arithmetic fault
 * ends only that symbol.
 */
#include "symbols/DrawSymbols.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "symbols/SymbolStrokes.h"

namespace varn {
namespace {

// A radius in pixels; like a position, one beyond the 32-bit range is the
// arithmetic fault the redraw already handles.
int PixelRadius(double value) {
  // The negated comparison also rejects NaN, which fails every `<=`.
  const double rounded = std::abs(RoundHalfEven(value));
  if (!(rounded <= std::numeric_limits<std::int32_t>::max())) {
    throw ArithmeticError("radius outside the 32-bit range");
  }
  return static_cast<int>(rounded);
}

// A negative scale draws at unit size and is not mirrored; for example -2 becomes 1.
double UsableScale(double scale) {
  return scale <= 0 ? 1 : scale;
}

// A point lying exactly on a clip edge counts as outside.
bool StrictlyInside(const ViewRecord& view, const PointRecord& point) {
  return point.x > view.ClipXMin && point.x < view.ClipXMax && point.y > view.ClipYMin &&
         point.y < view.ClipYMax;
}

}  // namespace

void DrawSymbol(Canvas& canvas, const ViewRecord& view, const SymbolLibrary& library, int position,
                const SymbolPlacement& placement, Colour colour) {
  const double sx = UsableScale(placement.scaleX);
  const double sy = UsableScale(placement.scaleY);
  const double cosA = std::cos(placement.angle);
  const double sinA = std::sin(placement.angle);
  SymbolFrame frame;
  // a runs along the northing and b along the easting. At angle 0, a = 1 moves the point sx north
  // of placement.x. WorldToScreen takes the easting first.
  frame.pixelOf = [&](double a, double b) {
    const ScreenPoint p = WorldToScreen(view, placement.y + a * sx * sinA + b * sy * cosA,
                                        placement.x + a * sx * cosA - b * sy * sinA);
    return PixelPoint{p.x, p.y};
  };
  frame.radiiOf = [&](double a) {
    // The first radius takes scaleY and the second takes scaleX.
    return SymbolRadii{PixelRadius(view.Scale * a * sy), PixelRadius(view.Scale * a * sx)};
  };
  frame.angle = placement.angle;
  // A symbol that reaches beyond the pixel range (an absurd scale, or a
  // damaged library) is left out from there on rather than ending the
  // redraw it is part of.
  try {
    // The origin is computed inside the try, so an origin beyond the pixel range also drops the
    // symbol without a message.
    frame.origin = frame.pixelOf(0, 0);
    PlaySymbol(canvas, library.InstructionsOf(position), frame, colour);
  } catch (const ArithmeticError&) {
  }
}

void DrawSymbols(Canvas& canvas, const ViewRecord& view, const SymbolLibrary& library,
                 const Project& project, const std::function<void(const LayerRecord&)>& usePenOf) {
  // The brush is made clear once for the whole step, before any pen is chosen.
  canvas.SetBrush(0, BrushStyle::Clear);
  // This starts empty, so the first symbol drawn always sets its pen.
  std::optional<int> previousLayer;
  for (const SymbolRecord& symbol : project.SymbolTable.Records()) {
    // The 1-based numbers are checked before Load, so Load only sees valid numbers.
    if (symbol.layer < 1 || symbol.layer > project.LayerTable.Count()) continue;
    if (symbol.symbol < 1 || symbol.symbol > library.SymbolCount()) continue;
    if (symbol.point < 1 || symbol.point > project.PointTable.Count()) continue;
    const LayerRecord& layer = project.LayerTable.Load(symbol.layer);
    const PointRecord& point = project.PointTable.Load(symbol.point);
    if (!layer.IsOn() || !StrictlyInside(view, point)) continue;
    // Symbols of alternating layers set the pen again for each symbol.
    if (previousLayer != symbol.layer) {
      usePenOf(layer);
      previousLayer = symbol.layer;
    }
    DrawSymbol(canvas, view, library, symbol.symbol,
               {point.x, point.y, symbol.scaleX, symbol.scaleY, symbol.angle}, layer.colour);
  }
}

}  // namespace varn
