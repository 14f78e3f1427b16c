#include "graphics/PointDrawing.h"

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "graphics/PointLabels.h"

namespace varn {
namespace {

using P = ProjectParameters;

struct PointSwitches {
  bool numbers = false;
  bool elevations = false;
  bool marks = false;
  bool followLayers = false;
  int digits = 0;
};

PointSwitches SwitchesOf(const ProjectParameters& parameters) {
  PointSwitches s;
  s.numbers = parameters.Flag(P::kDrawPointNumbers);
  s.elevations = parameters.Flag(P::kDrawElevations);
  s.marks = parameters.Flag(P::kDrawPointMarkers);
  s.followLayers = s.numbers && parameters.Flag(P::kPointsFollowLayers);
  s.digits = parameters.raw.Get(P::kPointNumberDigits);
  return s;
}

}  // namespace

bool InClipWindow(const ViewRecord& view, double x, double y) {
  return view.ClipXMin < x && x < view.ClipXMax && view.ClipYMin < y && y < view.ClipYMax;
}

void DrawPoints(DrawRequest& request, const Project& entities) {
  const ProjectParameters& parameters = Settings(request);
  const PointSwitches s = SwitchesOf(parameters);
  const Colour pointColour = parameters.raw.Get(P::kPointNumberColour);
  const FontSpec numberFont = PointNumberFont(parameters);
  const FontSpec elevationFont = ElevationFont(parameters);
  Canvas& canvas = request.canvas;
  PeriodicRefresh refresh(request);
  for (const PointRecord& point : entities.PointTable.Records()) {
    if (LabelsOutsideArea(request, point.y, point.x)) continue;
    if (!InClipWindow(request.view, point.x, point.y)) continue;
    if (CheckCancel(request)) return;
    refresh.Tick();
    const LayerRecord* layer = LayerIfOn(entities, point.layer);
    if (s.followLayers && layer == nullptr) continue;
    const ScreenPoint at = WorldToScreen(request.view, point.y, point.x);
    if (point.z >= kNoElevation) {
      if (s.marks) canvas.Pixel({at.x, at.y}, pointColour);
      continue;
    }
    if (s.digits == 0 && !s.elevations) {
      // Only the mark is left to draw; the OpenGL picture takes no marks for
      // the numbers switch.
      if ((s.numbers && request.openGl == nullptr) || s.marks)
        canvas.Pixel({at.x, at.y}, pointColour);
      continue;
    }
    canvas.Pixel({at.x, at.y}, pointColour);
    const std::string number = s.numbers ? PointNumberText(point.number, s.digits) : std::string();
    if (!number.empty()) {
      canvas.SetFont(numberFont, s.followLayers ? layer->colour : pointColour);
      canvas.Text({at.x, at.y}, number);
    }
    if (s.elevations) DrawElevationLabel(canvas, elevationFont, point.z, request.view, at);
  }
}

}  // namespace varn
