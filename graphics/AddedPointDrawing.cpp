/*
 * Draws the points that TIN editing appended, which are the last AddedPointCount of the TIN's
 * points. DrawAddedPoints turns the TIN's counts into an inclusive range of point-table slots and
 * hands it to AddedPointPainter. The painter reads the switches, the number colour and both fonts
 * once in its constructor. It then filters each slot by the redrawn area, the clip window, its
 * elevation and, when numbers follow layers, its layer, before painting the pixel and labels.
 */
#include "graphics/AddedPointDrawing.h"

#include <algorithm>

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "graphics/PointDrawing.h"
#include "graphics/PointLabels.h"
#include "model/Palette.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr Colour kAddedPointColour = Rgb(0, 255, 0);

// Held const in the painter, so the switches stay fixed for the whole loop.
struct Switches {
  bool numbers = false;
  bool elevations = false;
  bool followLayers = false;
  int digits = 0;
};

// followLayers is set only when numbers are on, so with numbers off a point is drawn whatever its
// layer.
Switches SwitchesOf(const ProjectParameters& p) {
  const bool numbers = p.Flag(P::kDrawPointNumbers);
  return {numbers, p.Flag(P::kDrawElevations), numbers && p.Flag(P::kPointsFollowLayers),
          p.raw.Get(P::kPointNumberDigits)};
}

class AddedPointPainter {
 public:
  explicit AddedPointPainter(DrawRequest& request)
      : request_(request),
        project_(request.model.project),
        switches_(SwitchesOf(project_.Parameters)),
        numberColour_(project_.Parameters.raw.Get(P::kPointNumberColour)),
        numberFont_(PointNumberFont(project_.Parameters)),
        elevationFont_(ElevationFont(project_.Parameters)) {}

  void Draw(int first, int last) {
    // Only the elevations are cheap enough to let the user stop in between.
    const bool cancellable = switches_.elevations && !switches_.numbers;
    PeriodicRefresh refresh(request_);
    // first and last are inclusive slot numbers that DrawAddedPoints keeps within 1..Capacity().
    for (int i = first; i <= last; ++i) {
      const PointRecord& point = project_.PointTable.Slot(i);
      if (LabelsOutsideArea(request_, point.y, point.x)) continue;
      if (!InClipWindow(request_.view, point.x, point.y)) continue;
      // Pending input is taken only for points that passed both position tests, so points off
      // screen cost no input check.
      if (cancellable && CheckCancel(request_)) return;
      // A z at or above kNoElevation marks a point without elevation, which gets no mark at all.
      if (point.z >= kNoElevation) continue;
      const LayerRecord* layer = LayerIfOn(project_, point.layer);
      if (switches_.followLayers && layer == nullptr) continue;
      // layer is dereferenced only when followLayers is set, and that case already skipped a null
      // layer above.
      DrawPoint(point, switches_.followLayers ? layer->colour : numberColour_);
      if (switches_.elevations) refresh.Tick();
    }
  }

 private:
  void DrawPoint(const PointRecord& point, Colour numberColour) {
    Canvas& canvas = request_.canvas;
    // WorldToScreen takes easting (y) before northing (x); the pixel, the number and the elevation
    // label all share this one screen point.
    const ScreenPoint s = WorldToScreen(request_.view, point.y, point.x);
    const PixelPoint at{s.x, s.y};
    canvas.Pixel(at, kAddedPointColour);
    const std::string number =
        switches_.numbers ? PointNumberText(point.number, switches_.digits) : std::string();
    if (!number.empty()) {
      canvas.SetFont(numberFont_, numberColour);
      canvas.Text(at, number);
    }
    if (switches_.elevations) DrawElevationLabel(canvas, elevationFont_, point.z, request_.view, s);
  }

  DrawRequest& request_;
  const Project& project_;
  const Switches switches_;
  const Colour numberColour_;
  const FontSpec numberFont_;
  const FontSpec elevationFont_;
};

}  // namespace

void DrawAddedPoints(DrawRequest& request) {
  const TinStore& tin = request.model.tin;
  // Example: TinPointCount 120 and AddedPointCount 5 give first 116 and last 120, or last 110 if
  // the table holds only 110 slots, which makes the range empty. More added points than TIN points
  // clamps first to 1.
  const int last = std::min(tin.TinPointCount, request.model.project.PointTable.Capacity());
  const int first = std::max(1, tin.TinPointCount - tin.AddedPointCount + 1);
  if (tin.AddedPointCount <= 0 || first > last) return;
  AddedPointPainter(request).Draw(first, last);
}

}  // namespace varn
