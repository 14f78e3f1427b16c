/*
 * Sets the XOR pen for the fence or the selection bands, and draws world polylines with whatever
 * pen the canvas holds. SetXorPen must come before DrawWorldPolyline, because the polyline uses
 * the current pen.
 */
#include "graphics/XorFigures.h"

#include <algorithm>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ProjectParameters.h"
#include "model/ViewRecord.h"

namespace varn {

void SetXorPen(Canvas& canvas, const ProjectParameters& parameters, BandPen pen) {
  using P = ProjectParameters;
  // A background colour value of 0 picks XOR; any other value picks not-XOR.
  const MixMode mode =
      parameters.raw.Get(P::kBackgroundColour) == 0 ? MixMode::Xor : MixMode::NotXor;
  if (pen == BandPen::Fence) {
    canvas.SetPen(parameters.raw.Get(P::kFenceColour), 2, PenStyle::Solid, mode);
    return;
  }
  constexpr int kWidestBand = 10;
  canvas.SetPen(parameters.raw.Get(P::kSelectionColour),
                std::clamp<int>(parameters.raw.Get(P::kSelectionLineWidth), 1, kWidestBand),
                PenStyle::Solid, mode);
}

void DrawWorldPolyline(Canvas& canvas, const ViewRecord& view, std::span<const WorldPoint> points,
                       bool closed) {
  std::vector<PixelPoint> pixels;
  pixels.reserve(points.size() + 1);
  for (const WorldPoint& v : points) {
    const ScreenPoint s = WorldToScreen(view, v.y, v.x);
    pixels.push_back({s.x, s.y});
  }
  // Closing repeats the first pixel, so three points become four.
  if (closed && !pixels.empty()) pixels.push_back(pixels.front());
  if (pixels.size() > 1) canvas.Polyline(pixels);
}

}  // namespace varn
