/*
 * Draws a project's points, which need not be the request's own project: a mark pixel, the number
 * cut to the configured digits, and a coloured elevation label. The switches are read once into
 * PointSwitches. A single visit lambda filters each point and draws it. Points are reached either
 * through the TIN's spatial filing, when only part of the window is redrawn, or by walking the
 * whole table.
 */
#include "graphics/PointDrawing.h"

#include <vector>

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
  // Following layers matters only when numbers are drawn, because the layer's colour is used only
  // for the number text.
  s.followLayers = s.numbers && parameters.Flag(P::kPointsFollowLayers);
  s.digits = parameters.raw.Get(P::kPointNumberDigits);
  return s;
}

}  // namespace

// The bounds are strict, so a point lying exactly on a clip edge is left out.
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
  // False when the user asked to stop.
  const auto visit = [&](const PointRecord& point) {
    if (LabelsOutsideArea(request, point.y, point.x)) return true;
    if (!InClipWindow(request.view, point.x, point.y)) return true;
    // Cancellation is checked only for points that pass both position filters.
    if (CheckCancel(request)) return false;
    refresh.Tick();
    const LayerRecord* layer = LayerIfOn(entities, point.layer);
    if (s.followLayers && layer == nullptr) return true;
    const ScreenPoint at = WorldToScreen(request.view, point.y, point.x);
    // A z of kNoElevation (8900) or more means the point has no elevation.
    if (point.z >= kNoElevation) {
      if (s.marks) canvas.Pixel({at.x, at.y}, pointColour);
      return true;
    }
    if (s.digits == 0 && !s.elevations) {
      // Only the mark is left to draw; the OpenGL picture takes no marks for
      // the numbers switch.
      if ((s.numbers && request.openGl == nullptr) || s.marks)
        canvas.Pixel({at.x, at.y}, pointColour);
      return true;
    }
    // From here the mark is drawn even when point marks are off, because a number or elevation is
    // about to be written.
    canvas.Pixel({at.x, at.y}, pointColour);
    // With digits 0 and elevations on, the number is empty and only the elevation is written.
    const std::string number = s.numbers ? PointNumberText(point.number, s.digits) : std::string();
    if (!number.empty()) {
      canvas.SetFont(numberFont, s.followLayers ? layer->colour : pointColour);
      canvas.Text({at.x, at.y}, number);
    }
    if (s.elevations) DrawElevationLabel(canvas, elevationFont, point.z, request.view, at);
    return true;
  };
  // A part of the window asks the TIN's filing for the project's points
  // near it, which come in table order like the rest.
  const Table<PointRecord>& points = entities.PointTable;
  std::vector<std::int32_t> near;
  // The TIN path needs a partial area, the model's own project, and no more points than the TIN
  // files; when PointsWithin returns false, the full table is walked instead.
  if (request.area != nullptr && &entities == &request.model.project &&
      points.Count() <= request.model.tin.TinPointCount &&
      request.model.tin.PointsWithin(request.area->labelled, near)) {
    for (const std::int32_t slot : near) {
      // Slots come in ascending order, so the first slot past Count ends the loop.
      if (slot > points.Count()) break;
      if (!visit(points.Load(slot))) return;
    }
    return;
  }
  for (const PointRecord& point : points.Records()) {
    if (!visit(point)) return;
  }
}

}  // namespace varn
