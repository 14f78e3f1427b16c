#include "graphics/Hatching.h"

#include <algorithm>
#include <cmath>

namespace varn {
namespace {

// Coordinates in the hatch frame: `along` runs with the hatch lines, `across`
// counts the lines.
struct Frame {
  double cosA;
  double sinA;
  double Along(const WorldPoint& p) const { return p.y * cosA + p.x * sinA; }
  double Across(const WorldPoint& p) const { return -p.y * sinA + p.x * cosA; }
  WorldPoint Back(double along, double across) const {
    return {along * cosA - across * sinA, along * sinA + across * cosA};
  }
};

struct Range {
  double low;
  double high;
};

Range AcrossRange(const Frame& frame, std::span<const WorldPoint> points) {
  Range r{frame.Across(points.front()), frame.Across(points.front())};
  for (const WorldPoint& p : points) {
    r.low = std::min(r.low, frame.Across(p));
    r.high = std::max(r.high, frame.Across(p));
  }
  return r;
}

// Where the hatch line at `across` meets the outline's edges, along it.
void Crossings(const Frame& frame, std::span<const WorldPoint> outline, double across,
               std::vector<double>& out) {
  out.clear();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const WorldPoint& a = outline[i];
    const WorldPoint& b = outline[(i + 1) % outline.size()];
    const double ca = frame.Across(a);
    const double cb = frame.Across(b);
    // Half-open, so a line through a vertex counts it once.
    if ((ca <= across) == (cb <= across)) continue;
    const double t = (across - ca) / (cb - ca);
    out.push_back(frame.Along(a) + t * (frame.Along(b) - frame.Along(a)));
  }
  std::sort(out.begin(), out.end());
}

}  // namespace

std::vector<HatchLine> HatchLines(std::span<const WorldPoint> outline, double spacing, double angle,
                                  const HatchWindow& window, int maxLines) {
  std::vector<HatchLine> lines;
  if (outline.size() < 3 || !(spacing > 0) || !std::isfinite(angle)) return lines;
  const Frame frame{std::cos(angle), std::sin(angle)};
  const Range shape = AcrossRange(frame, outline);
  const WorldPoint corners[] = {
      window.low, {window.high.y, window.low.x}, window.high, {window.low.y, window.high.x}};
  const Range seen = AcrossRange(frame, corners);
  const double low = std::max(shape.low, seen.low);
  const double high = std::min(shape.high, seen.high);
  if (!(low <= high)) return lines;
  // Lines sit on whole multiples of the spacing, so neighbouring regions and
  // successive redraws hatch alike.
  std::vector<double> crossings;
  const double first = std::ceil(low / spacing);
  for (int n = 0; n < maxLines; ++n) {
    const double across = (first + n) * spacing;
    if (across > high) break;
    Crossings(frame, outline, across, crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      lines.push_back({frame.Back(crossings[i], across), frame.Back(crossings[i + 1], across)});
    }
  }
  return lines;
}

}  // namespace varn
