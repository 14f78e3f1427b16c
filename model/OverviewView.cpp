/*
 * Computes the overview's own view of the project and converts between overview pixels and the
 * active window's view. Extents go to overview pixels through WorldToScreen in OverviewRectangle;
 * PanRectangle scales them by the overview's scale. Overview pixels come back to the world through
 * ScreenToWorld for zoom and pan. The views these give are copies of `active` with new extents and
 * recomputed edges.
 */
#include "model/OverviewView.h"

#include <algorithm>
#include <cmath>

#include "model/ViewZoom.h"

namespace varn {

ViewRecord OverviewFit(const ProjectLimits& limits, int width, int height) {
  ViewRecord view;
  view.Limits() = limits;
  view.ClientWidth = width;
  view.ClientHeight = height;
  view.YMin = limits.FullYMin;
  view.XMin = limits.FullXMin;
  view.YMax = limits.FullYMax;
  view.XMax = limits.FullXMax;
  // The clip rectangle is copied after FitScale, so it matches whatever extents the fit leaves.
  FitScale(view, 1);
  view.ClipXMin = view.XMin;
  view.ClipYMin = view.YMin;
  view.ClipXMax = view.XMax;
  view.ClipYMax = view.YMax;
  return view;
}

ShownExtents ExtentsOf(const ViewRecord& view) {
  return {view.YMin, view.XMin, view.YMax, view.XMax};
}

PixelRectangle OverviewRectangle(const ViewRecord& overview, const ShownExtents& shown) {
  const ScreenPoint a = WorldToScreen(overview, shown.yMin, shown.xMin);
  const ScreenPoint b = WorldToScreen(overview, shown.yMax, shown.xMax);
  // Taking min and max on each axis gives left < right and top < bottom, whichever way the world
  // corners land on screen.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::optional<ViewRecord> OverviewZoom(const ViewRecord& overview, const ViewRecord& active,
                                       ScreenPoint a, ScreenPoint b, double textDisplayFactor) {
  if (a == b) return std::nullopt;
  // The larger screen y is the lower edge, so the drag can run in any direction.
  const WorldPoint lowerLeft = ScreenToWorld(overview, std::min(a.x, b.x), std::max(a.y, b.y));
  const WorldPoint upperRight = ScreenToWorld(overview, std::max(a.x, b.x), std::min(a.y, b.y));
  // Refused only when both sides are short; a long, thin strip still zooms.
  if (upperRight.y - lowerLeft.y < kMinimumZoomRectangle &&
      upperRight.x - lowerLeft.x < kMinimumZoomRectangle) {
    return std::nullopt;
  }
  ViewRecord view = active;
  view.YMin = lowerLeft.y;
  view.XMin = lowerLeft.x;
  view.YMax = upperRight.y;
  view.XMax = upperRight.x;
  FitScale(view, textDisplayFactor);
  // A degenerate fit can give an infinite or non-positive scale, which is refused rather than
  // shown.
  if (!std::isfinite(view.Scale) || view.Scale <= 0) return std::nullopt;
  SetVisibleEdges(view);
  return view;
}

ViewRecord OverviewPan(const ViewRecord& overview, const ViewRecord& active, ScreenPoint at) {
  // The active view keeps its scale; SetVisibleEdges recomputes the far edges from the new
  // lower-left corner.
  const WorldPoint corner = ScreenToWorld(overview, at.x, at.y);
  ViewRecord view = active;
  view.YMin = corner.y;
  view.XMin = corner.x;
  SetVisibleEdges(view);
  return view;
}

PixelRectangle PanRectangle(const ViewRecord& overview, const ShownExtents& shown, ScreenPoint at) {
  // A window zoomed far out would give a rectangle beyond any screen.
  constexpr double kLargest = 1e6;
  const auto pixels = [&](double extent) {
    // A negative extent is clamped to 0 pixels. An extent of 500 at overview scale 0.2 gives 100
    // pixels.
    return static_cast<int>(std::lround(std::clamp(extent * overview.Scale, 0.0, kLargest)));
  };
  const int width = pixels(shown.yMax - shown.yMin);
  const int height = pixels(shown.xMax - shown.xMin);
  // `at` is the lower-left corner, so the rectangle extends right by the Y-extent width and up by
  // the X-extent height.
  return {{at.x, at.y - height}, {at.x + width, at.y}};
}

}  // namespace varn
