/*
 * Draws the selection over the finished picture and reports its size. DrawSelection looks up each
 * selected entity's shape, converts it to pixels and draws it as a polyline, or as a small square
 * when the shape has one point. An entity whose shape is missing or cannot be converted is skipped
 * and the loop goes on. The pen is set once and shared by all entities.
 */
#include "graphics/SelectionHighlight.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/ArithmeticError.h"
#include "model/SelectionShapes.h"
#include "graphics/DrawSettings.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Half the side of the square that marks a selected point, in pixels.
constexpr int kMarkHalfSide = 4;
constexpr int kWidestPen = 10;

int SelectionPenWidth(const ProjectParameters& p) {
  const int width = p.raw.Get(P::kSelectionLineWidth);
  // A width outside 1 to 10 falls back to 1: 0 or 12 give 1, while 3 stays 3.
  return width >= 1 && width <= kWidestPen ? width : 1;
}

// The shape in pixels; none when a position lies beyond what a window can show.
std::optional<std::vector<PixelPoint>> ToPixels(const ViewRecord& view, const EntityShape& shape) {
  std::vector<PixelPoint> pixels;
  // One vertex whose conversion raises ArithmeticError drops the whole shape rather than drawing
  // part of it.
  try {
    for (const WorldPoint& w : shape.path) {
      const ScreenPoint s = WorldToScreen(view, w.y, w.x);
      pixels.push_back({s.x, s.y});
    }
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
  if (shape.closed && !pixels.empty()) pixels.push_back(pixels.front());
  return pixels;
}

void DrawMark(Canvas& canvas, PixelPoint at) {
  // The square runs 4 pixels each way from the point, and the fifth corner repeats the first so it
  // closes.
  const PixelPoint corners[] = {{at.x - kMarkHalfSide, at.y - kMarkHalfSide},
                                {at.x + kMarkHalfSide, at.y - kMarkHalfSide},
                                {at.x + kMarkHalfSide, at.y + kMarkHalfSide},
                                {at.x - kMarkHalfSide, at.y + kMarkHalfSide},
                                {at.x - kMarkHalfSide, at.y - kMarkHalfSide}};
  canvas.Polyline(corners);
}

}  // namespace

void ShowSelectionCount(DrawRequest& request) {
  const int count = request.model.selection.Count();
  // With nothing selected the progress area is cleared rather than showing a count of zero.
  if (count == 0) {
    request.feedback.HideProgress();
    return;
  }
  request.feedback.ShowProgress("Seçilen:" + std::to_string(count), 0);
}

void DrawSelection(DrawRequest& request) {
  const Project& project = request.model.project;
  const ProjectParameters& p = Settings(request);
  request.canvas.SetPen(p.raw.Get(P::kSelectionColour), SelectionPenWidth(p));
  for (const SelectionEntry& e : request.model.selection.Entries()) {
    const std::optional<EntityShape> shape = ShapeOf(project, e.kind, e.index);
    if (!shape) continue;
    const std::optional<std::vector<PixelPoint>> pixels = ToPixels(request.view, *shape);
    if (!pixels) continue;
    if (pixels->size() == 1) {
      DrawMark(request.canvas, pixels->front());
    } else {
      request.canvas.Polyline(*pixels);
    }
  }
}

}  // namespace varn
