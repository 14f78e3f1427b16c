#include "symbols/PatternedSegment.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"

namespace varn {
namespace {

constexpr double kPeriodUnits = 300;

// A type's run as the drawing uses it: the points in order (the start record
// first), the size divisor and the fitting mode.
struct Pattern {
  std::vector<LineTypeRecord> points;
  double divisor = 10;
  int fit = kFitCentredLine;
};

std::optional<Pattern> CollectPattern(const LineTypeLibrary& library, int type) {
  const int start = library.LineTypeStart(type);
  if (start <= 0) return std::nullopt;
  const auto& records = library.Records();
  Pattern pattern;
  for (std::size_t i = static_cast<std::size_t>(start - 1);
       i < records.size() && records[i].number == type; ++i) {
    const LineTypeRecord& record = records[i];
    if (record.op == kPatternScale) {
      pattern.divisor = pattern.divisor * 10 / record.a;
      pattern.fit = record.b;
    } else {
      pattern.points.push_back(record);
    }
  }
  return pattern;
}

struct Direction {
  double cos = 1;
  double sin = 0;
};

Direction DirectionOf(double dx, double dy) {
  double angle = std::atan2(dy, dx == 0 ? 1e-15 : dx);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return {std::cos(angle), std::sin(angle)};
}

PixelPoint RoundPoint(double x, double y) {
  return {RoundToPixel(x), RoundToPixel(y)};
}

// One period whose pattern origin lies at (originX, originY); `offsets` are
// the points' pixel offsets from that origin.
void AddPeriod(const Pattern& pattern, const std::vector<PixelPoint>& offsets, double divisor,
               double originX, double originY, PatternedSegment& out) {
  auto at = [&](std::size_t i) {
    return RoundPoint(originX + offsets[i].x, originY + offsets[i].y);
  };
  const auto& points = pattern.points;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::uint8_t p = points[i].op;
    const std::uint8_t q = points[i + 1].op;
    if ((p == kPatternMove || p == kPatternLine) && q == kPatternLine) {
      out.lines.push_back({at(i), at(i + 1)});
    } else if (p == kPatternMove && q == kPatternCircle) {
      out.circles.push_back({at(i), RoundToPixel(std::abs(points[i + 1].a / divisor))});
    } else if (p == kPatternPixel) {
      out.pixels.push_back(at(i));
    }
  }
  if (points.back().op == kPatternPixel) out.pixels.push_back(at(points.size() - 1));
}

// How a pattern's periods fill a segment of `length` pixels.
struct Fitting {
  double periods = 0;
  double period = 0;   // pixels
  double divisor = 0;  // pattern units per pixel
  double offset = 0;   // from the segment's start to the first period
};

Fitting Fit(const Pattern& pattern, double length) {
  Fitting fit;
  fit.divisor = pattern.divisor;
  fit.period = kPeriodUnits / fit.divisor;
  fit.periods = RoundHalfEven(length / fit.period - 0.5);
  fit.offset = (length - fit.periods * fit.period) / 2;
  if (pattern.fit == kFitStretched && fit.periods >= 1) {
    fit.period = length / fit.periods;
    fit.divisor = kPeriodUnits / fit.period;
    fit.offset = 0;
  }
  return fit;
}

// The pixel offsets of the pattern's points, turned to the segment.
std::vector<PixelPoint> Offsets(const Pattern& pattern, Direction d, double divisor) {
  std::vector<PixelPoint> offsets;
  offsets.reserve(pattern.points.size());
  for (const LineTypeRecord& point : pattern.points) {
    offsets.push_back(RoundPoint((point.a * d.cos - point.b * d.sin) / divisor,
                                 (point.a * d.sin + point.b * d.cos) / divisor));
  }
  return offsets;
}

}  // namespace

PatternedSegment PatternSegment(const LineTypeLibrary& library, int type, PixelPoint start,
                                PixelPoint end) {
  PatternedSegment out;
  const auto plain = [&](PixelPoint from, PixelPoint to) { out.lines.push_back({from, to}); };
  const std::optional<Pattern> pattern = CollectPattern(library, type);
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A period below a pixel could not be drawn, only counted without end.
  if (!pattern || kPeriodUnits / pattern->divisor < 1) {
    plain(start, end);
    return out;
  }
  const Fitting fit = Fit(*pattern, length);
  if (fit.periods == 0 && pattern->fit != kFitCentred) {
    plain(start, end);
    return out;
  }
  const Direction d = DirectionOf(dx, dy);
  const double px = start.x + fit.offset * d.cos;
  const double py = start.y + fit.offset * d.sin;
  if (pattern->fit == kFitCentredLine) plain(start, RoundPoint(px, py));
  const std::vector<PixelPoint> offsets = Offsets(*pattern, d, fit.divisor);
  for (long k = 0; k < static_cast<long>(fit.periods); ++k) {
    AddPeriod(*pattern, offsets, fit.divisor, px + k * fit.period * d.cos - offsets[0].x,
              py + k * fit.period * d.sin - offsets[0].y, out);
  }
  if (pattern->fit == kFitCentredLine) {
    plain(RoundPoint(px + fit.periods * fit.period * d.cos, py + fit.periods * fit.period * d.sin),
          end);
  }
  return out;
}

void DrawPatternedSegment(Canvas& canvas, const LineTypeLibrary& library, int type, Colour colour,
                          PixelPoint start, PixelPoint end) {
  // Most lines have no pattern; they need nothing collected.
  if (library.LineTypeStart(type) <= 0) {
    canvas.Line(start, end);
    return;
  }
  // A pattern whose marks reach beyond the pixel range (a damaged library)
  // draws as the plain line.
  PatternedSegment marks;
  try {
    marks = PatternSegment(library, type, start, end);
  } catch (const ArithmeticError&) {
    canvas.Line(start, end);
    return;
  }
  if (!marks.lines.empty()) canvas.Lines(marks.lines);
  if (!marks.circles.empty()) canvas.SetBrush(colour, BrushStyle::Clear);
  for (const PixelCircle& circle : marks.circles) {
    const PixelPoint c = circle.centre;
    canvas.Ellipse(c.x - circle.radius, c.y - circle.radius, c.x + circle.radius,
                   c.y + circle.radius);
  }
  for (const PixelPoint& pixel : marks.pixels) canvas.Pixel(pixel, colour);
}

}  // namespace varn
