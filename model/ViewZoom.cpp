/*
 * Computes the next view for each zoom, pan and wheel action. Most read the shown world rectangle
 * and the clicked point back from pixels (ShownAbout), then set new extents on a copy and refit
 * its scale (WithExtents). DragPan and ScaleToDigit change the extents themselves. WheelAction
 * only picks which action a wheel step calls, and at which pixel.
 */
#include "model/ViewZoom.h"

#include <algorithm>
#include <cmath>

namespace varn {
namespace {

// The world rectangle a window shows, and a point in it.
struct Shown {
  WorldPoint bottomLeft;
  WorldPoint topRight;
  WorldPoint at;
  // Width runs along the easting y and height along the northing x, as WorldPoint holds them.
  double width() const { return std::abs(topRight.y - bottomLeft.y); }
  double height() const { return std::abs(topRight.x - bottomLeft.x); }
};

Shown ShownAbout(const ViewRecord& view, double x, double y) {
  // The bottom-left pixel is (0, ClientHeight) because screen y grows downward.
  return {ScreenToWorld(view, 0, view.ClientHeight), ScreenToWorld(view, view.ClientWidth, 0),
          ScreenToWorld(view, x, y)};
}

ViewRecord WithExtents(const ViewRecord& view, double yMin, double xMin, double yMax, double xMax,
                       double textDisplayFactor) {
  ViewRecord next = view;
  next.YMin = yMin;
  next.XMin = xMin;
  next.YMax = yMax;
  next.XMax = xMax;
  FitScale(next, textDisplayFactor);
  return next;
}

bool TooSmall(double width, double height, double minimum) {
  return width < minimum || height < minimum;
}

}  // namespace

void SetVisibleEdges(ViewRecord& view) {
  const WorldPoint topRight = ScreenToWorld(view, view.ClientWidth, 0);
  view.YMax = topRight.y;
  view.XMax = topRight.x;
}

std::optional<ViewRecord> DzoomIn(const ViewRecord& view, ZoomMode mode, double x, double y,
                                  double textDisplayFactor) {
  const Shown shown = ShownAbout(view, x, y);
  const double w = shown.width();
  const double h = shown.height();
  const WorldPoint p = shown.at;
  switch (mode) {
    case ZoomMode::In:
      // With w 100 and h 60, In spans p.y±25 and p.x±15, half of each, and is refused below the
      // minimum.
      if (TooSmall(w / 2, h / 2, kMinimumZoomExtent)) return std::nullopt;
      return WithExtents(view, p.y - w / 4, p.x - h / 4, p.y + w / 4, p.x + h / 4,
                         textDisplayFactor);
    case ZoomMode::Out:
      // Out doubles both sides about p and is never refused.
      return WithExtents(view, p.y - w, p.x - h, p.y + w, p.x + h, textDisplayFactor);
    case ZoomMode::Recentre:
      break;
  }
  const double yMin = p.y - w / 2;
  const double xMin = p.x - h / 2;
  return WithExtents(view, yMin, xMin, yMin + w, xMin + h, textDisplayFactor);
}

std::optional<ViewRecord> ZoomAbout(const ViewRecord& view, ZoomMode mode, double x, double y,
                                    double factor, double textDisplayFactor) {
  const Shown shown = ShownAbout(view, x, y);
  const WorldPoint p = shown.at;
  // Each edge's distance from p is scaled on its own, so p keeps its place: with factor 2 and In,
  // 25 left and 75 right become 12.5 and 37.5.
  const double below = std::abs(shown.bottomLeft.x - p.x);
  const double above = std::abs(shown.topRight.x - p.x);
  const double left = std::abs(shown.bottomLeft.y - p.y);
  const double right = std::abs(shown.topRight.y - p.y);
  const auto scaled = [&](double d) { return mode == ZoomMode::Out ? d * factor : d / factor; };
  const double yMin = p.y - scaled(left);
  const double yMax = p.y + scaled(right);
  const double xMin = p.x - scaled(below);
  const double xMax = p.x + scaled(above);
  if (TooSmall(yMax - yMin, xMax - xMin, kMinimumZoomExtent)) return std::nullopt;
  return WithExtents(view, yMin, xMin, yMax, xMax, textDisplayFactor);
}

ViewRecord DragPan(const ViewRecord& view, WorldPoint pressed, double x, double y) {
  const WorldPoint now = ScreenToWorld(view, x, y);
  ViewRecord next = view;
  // No refit here: the extents shift by the same amount and Scale is left as it was.
  next.XMin += pressed.x - now.x;
  next.XMax += pressed.x - now.x;
  next.YMin += pressed.y - now.y;
  next.YMax += pressed.y - now.y;
  return next;
}

std::optional<ViewRecord> ZoomToRectangle(const ViewRecord& view, ScreenPoint a, ScreenPoint b,
                                          double textDisplayFactor) {
  // The smaller pixel x with the larger pixel y is the lower-left corner, whichever way the
  // rectangle was dragged.
  const WorldPoint low = ScreenToWorld(view, std::min(a.x, b.x), std::max(a.y, b.y));
  const WorldPoint high = ScreenToWorld(view, std::max(a.x, b.x), std::min(a.y, b.y));
  if (TooSmall(high.y - low.y, high.x - low.x, kMinimumZoomRectangle)) return std::nullopt;
  return WithExtents(view, low.y, low.x, high.y, high.x, textDisplayFactor);
}

ViewRecord PanByPoints(const ViewRecord& view, ScreenPoint from, ScreenPoint to,
                       double textDisplayFactor) {
  const WorldPoint first = ScreenToWorld(view, from.x, from.y);
  const WorldPoint second = ScreenToWorld(view, to.x, to.y);
  const double dy = first.y - second.y;
  const double dx = first.x - second.x;
  return WithExtents(view, view.YMin + dy, view.XMin + dx, view.YMax + dy, view.XMax + dx,
                     textDisplayFactor);
}

ViewRecord ScaleToDigit(const ViewRecord& view, int digit, double textDisplayFactor) {
  // The halves are integer: an odd client size takes the pixel left of or above the true centre.
  const WorldPoint centre = ScreenToWorld(view, view.ClientWidth / 2, view.ClientHeight / 2);
  ViewRecord next = view;
  next.Scale = digit;
  next.TextScale = digit * textDisplayFactor;
  // Pixel counts are taken as world units here, as the family's programs do;
  // only with 1 they are the same.
  next.XMin = centre.x - view.ClientHeight / 2.0;
  next.YMin = centre.y - view.ClientWidth / 2.0;
  // YMax and XMax follow from the new Scale and client size, not from the half sizes set above.
  SetVisibleEdges(next);
  return next;
}

WheelStep WheelAction(const WheelInput& input) {
  const int w = input.width;
  const int h = input.height;
  if (input.shift) {
    // Recentring on the pixel a quarter from the top moves the picture a quarter down; with h 601
    // the pixels are 150 and 450.
    return {WheelStep::Kind::Recentre, ZoomMode::Recentre, w / 2,
            input.forward ? h / 4 : 3 * (h / 4)};
  }
  if (input.control) {
    return {WheelStep::Kind::Recentre, ZoomMode::Recentre, input.forward ? w / 4 : 3 * (w / 4),
            h / 2};
  }
  const ZoomMode mode = input.forward ? ZoomMode::In : ZoomMode::Out;
  // With the right button held, the zoom halves or doubles (DzoomIn); without it, ZoomAbout
  // applies the zoom factor.
  const auto kind = input.rightButton ? WheelStep::Kind::DzoomIn : WheelStep::Kind::ZoomAbout;
  return {kind, mode, input.mouseX, input.mouseY};
}

}  // namespace varn
