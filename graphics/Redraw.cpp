#include "graphics/Redraw.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

#include "graphics/ArithmeticGuard.h"
#include "graphics/DrawEntities.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/ElementDrawing.h"
#include "graphics/ImageDrawing.h"
#include "graphics/LineDrawing.h"
#include "graphics/OpenGlPass.h"
#include "graphics/PointLabels.h"
#include "graphics/TextDrawing.h"
#include "model/ChangedArea.h"

namespace varn {
namespace {

using P = ProjectParameters;

// The canvas between redraws: a thin solid pen in the selection colour and
// no fill, so figures that commands draw on top start from a known pen.
void ResetCanvas(DrawRequest& request) {
  const ProjectParameters& p = Settings(request);
  request.canvas.SetPen(p.raw.Get(P::kSelectionColour), 1);
  request.canvas.SetBrush(p.raw.Get(P::kBackgroundColour), BrushStyle::Clear);
}

// Background, edges and clip window, and the raster images under everything;
// in the OpenGL mode the OpenGL picture instead, which covers the whole
// window (the mode is not taken while images are shown).
void PrepareWindow(DrawRequest& request) {
  ResetCanvas(request);
  UpdateViewEdges(request.view, request.model.project);
  if (request.openGl && !RunOpenGlPass(request, *request.openGl)) request.openGl = nullptr;
  if (request.openGl) return;
  request.canvas.FillRect(0, 0, request.view.ClientWidth, request.view.ClientHeight,
                          Settings(request).raw.Get(P::kBackgroundColour));
  if (Shown(request, P::kDrawImages)) DrawImages(request);
}

// Texts are added to the quick picture only when lines or elements leave
// little to draw, so dragging stays smooth on a dense plan.
bool QuickTexts(const DrawRequest& request) {
  const ProjectParameters& p = Settings(request);
  const Project& project = request.model.project;
  if (!p.Flag(P::kDrawTexts)) return false;
  return !p.Flag(P::kDrawLines) || project.LineTable.Count() == 0 ||
         (!p.Flag(P::kDrawStraightLines) && !p.Flag(P::kDrawPolylines)) ||
         project.ElementTable.Count() == 0;
}

// Room for pen widths, the boundary's vertex circles and rounding to pixels.
constexpr int kSlack = 3;

// How far a point's number or elevation label may reach from the point, in
// pixels: the longest either can be, in the larger of the two fonts.
PixelPoint LabelReach(DrawRequest& request) {
  const ProjectParameters& p = Settings(request);
  constexpr std::string_view kLongest = "-0000000000 00";
  PixelPoint reach;
  for (const FontSpec& font : {PointNumberFont(p), ElevationFont(p)}) {
    request.canvas.SetFont(font, 0);
    reach.x = std::max(reach.x, request.canvas.TextWidth(kLongest));
    reach.y = std::max(reach.y, request.canvas.TextHeight());
  }
  return reach;
}

WorldBox PlanBox(const ViewRecord& view, int left, int top, int right, int bottom) {
  const WorldPoint low = ScreenToWorld(view, left, bottom);
  const WorldPoint high = ScreenToWorld(view, right, top);
  WorldBox box;
  box.Add(low.y, low.x);
  box.Add(high.y, high.x);
  return box;
}

// The pixels over the changed figures and over the changed points with the
// labels that reach out of them, within the window; none when all of it lies
// outside. Worked in floating point, so a part far off the view cannot
// overflow a pixel.
std::optional<DrawArea> AreaOver(DrawRequest& request, const ChangedArea& changed) {
  const ViewRecord& view = request.view;
  double left = std::numeric_limits<double>::infinity();
  double top = left;
  double right = -left;
  double bottom = -left;
  const auto take = [&](const WorldBox& box, PixelPoint reach) {
    if (box.Empty()) return;
    const double a = (box.yMin - view.YMin) * view.Scale;
    const double b = (box.yMax - view.YMin) * view.Scale;
    const double c = view.ClientHeight - (box.xMax - view.XMin) * view.Scale;
    const double d = view.ClientHeight - (box.xMin - view.XMin) * view.Scale;
    left = std::min(left, std::floor(std::min(a, b)) - reach.x - kSlack);
    right = std::max(right, std::ceil(std::max(a, b)) + reach.x + kSlack + 1);
    top = std::min(top, std::floor(std::min(c, d)) - reach.y - kSlack);
    bottom = std::max(bottom, std::ceil(std::max(c, d)) + reach.y + kSlack + 1);
  };
  take(changed.area, {});
  const PixelPoint reach = LabelReach(request);
  take(changed.labels, reach);
  if (!(left < right && top < bottom)) return std::nullopt;
  const auto within = [](double v, int limit) {
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
  };
  DrawArea area;
  area.left = within(left, view.ClientWidth);
  area.right = within(right, view.ClientWidth);
  area.top = within(top, view.ClientHeight);
  area.bottom = within(bottom, view.ClientHeight);
  if (area.left >= area.right || area.top >= area.bottom) return std::nullopt;
  area.shapes = PlanBox(view, area.left - kSlack, area.top - kSlack, area.right + kSlack,
                        area.bottom + kSlack);
  area.labelled = PlanBox(view, area.left - reach.x - kSlack, area.top - reach.y - kSlack,
                          area.right + reach.x + kSlack, area.bottom + reach.y + kSlack);
  return area;
}

}  // namespace

void UpdateViewEdges(ViewRecord& view, const Project& project) {
  const WorldPoint low = ScreenToWorld(view, 0, view.ClientHeight);
  const WorldPoint high = ScreenToWorld(view, view.ClientWidth, 0);
  view.YMin = low.y;
  view.XMin = low.x;
  view.YMax = high.y;
  view.XMax = high.x;
  const double margin = project.Parameters.raw.Get(P::kDisplayOffset);
  view.ClipXMin = view.XMin - margin;
  view.ClipYMin = view.YMin - margin;
  view.ClipXMax = view.XMax + margin;
  view.ClipYMax = view.YMax + margin;
}

void FullRedraw(DrawRequest& request) {
  DrawSwallowingArithmetic([&] {
    PrepareWindow(request);
    DrawEntities(request);
  });
  Prompt(request, "");
  ResetCanvas(request);
}

void AreaRedraw(DrawRequest& request, const ChangedArea& changed) {
  if (request.openGl) {
    FullRedraw(request);
    return;
  }
  DrawSwallowingArithmetic([&] {
    ResetCanvas(request);
    UpdateViewEdges(request.view, request.model.project);
    const std::optional<DrawArea> area = AreaOver(request, changed);
    if (!area) return;
    request.area = &*area;
    request.canvas.ClipTo(area->left, area->top, area->right, area->bottom);
    request.canvas.FillRect(area->left, area->top, area->right, area->bottom,
                            Settings(request).raw.Get(P::kBackgroundColour));
    if (Shown(request, P::kDrawImages)) DrawImages(request);
    DrawEntities(request);
  });
  request.area = nullptr;
  request.canvas.NoClip();
  Prompt(request, "");
  ResetCanvas(request);
}

void QuickRedraw(DrawRequest& request) {
  DrawSwallowingArithmetic([&] {
    PrepareWindow(request);
    const Project& project = request.model.project;
    if (Shown(request, P::kDrawLines) && request.openGl == nullptr) DrawLines(request, project);
    if (AnyElementKindShown(Settings(request))) DrawElements(request, project);
    if (QuickTexts(request)) DrawTexts(request, project);
  });
  Refresh(request);
  ResetCanvas(request);
}

}  // namespace varn
