#include "graphics/Redraw.h"

#include "graphics/ArithmeticGuard.h"
#include "graphics/DrawEntities.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/ElementDrawing.h"
#include "graphics/ImageDrawing.h"
#include "graphics/LineDrawing.h"
#include "graphics/OpenGlPass.h"
#include "graphics/TextDrawing.h"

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
  UpdateViewEdges(request.view, request.session.project);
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
  const Project& project = request.session.project;
  if (!p.Flag(P::kDrawTexts)) return false;
  return !p.Flag(P::kDrawLines) || project.LineTable.Count() == 0 ||
         (!p.Flag(P::kDrawStraightLines) && !p.Flag(P::kDrawPolylines)) ||
         project.ElementTable.Count() == 0;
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

void QuickRedraw(DrawRequest& request) {
  DrawSwallowingArithmetic([&] {
    PrepareWindow(request);
    const Project& project = request.session.project;
    if (Shown(request, P::kDrawLines) && request.openGl == nullptr) DrawLines(request, project);
    if (AnyElementKindShown(Settings(request))) DrawElements(request, project);
    if (QuickTexts(request)) DrawTexts(request, project);
  });
  Refresh(request);
  ResetCanvas(request);
}

}  // namespace varn
