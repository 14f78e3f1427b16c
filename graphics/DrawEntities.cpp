/*
 * Runs the full redraw as a fixed sequence of drawers, where each later one paints over the
 * earlier ones. Most steps go through Step, which names the step on the prompt line while it runs.
 * Most steps first ask CheckCancel, and many refresh the picture afterwards. The TIN pass,
 * regions, the sheet index, reference projects, the fence and the selection take no cancel check.
 * The fence and selection come last so they stay on top.
 */
#include "graphics/DrawEntities.h"

#include "graphics/BuildingSurveyDrawing.h"
#include "graphics/ContourDrawing.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/ElementDrawing.h"
#include "graphics/GridDrawing.h"
#include "graphics/LineDrawing.h"
#include "graphics/PointDrawing.h"
#include "graphics/ReferenceProjects.h"
#include "graphics/RegionDrawing.h"
#include "graphics/SelectionHighlight.h"
#include "graphics/SheetIndexDrawing.h"
#include "graphics/SurveyPointDrawing.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/TerrainOverlay.h"
#include "graphics/TextDrawing.h"
#include "graphics/XorFigures.h"
#include "model/EntityVisibility.h"
#include "model/Palette.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr Colour kWhite = Rgb(255, 255, 255);

// A step with its message on the prompt line while it runs.
template <class Draw>
void Step(DrawRequest& request, std::string_view message, Draw&& draw) {
  Prompt(request, message);
  draw();
  Prompt(request, "");
}

// The fence uses the XOR band pen. Afterwards the pen is left on the selection colour and width.
void DrawFence(DrawRequest& request) {
  const Fence& fence = request.model.fence;
  if (!fence.Defined()) return;
  const ProjectParameters& p = Settings(request);
  SetXorPen(request.canvas, p, BandPen::Fence);
  DrawWorldPolyline(request.canvas, request.view, fence.Vertices(), false);
  request.canvas.SetPen(p.raw.Get(P::kSelectionColour), p.raw.Get(P::kSelectionLineWidth));
}

// The point step asks no CheckCancel; each later step here does. Building survey marks follow the
// traverse-label switch, not a kind switch of their own.
void DrawPointSteps(DrawRequest& request, const Project& project) {
  const ProjectParameters& p = Settings(request);
  if (KindDrawn(p, EntityKind::Point)) {
    Step(request, "Noktalar Çiziliyor...", [&] { DrawPoints(request, project); });
    Refresh(request);
  }
  if (KindDrawn(p, EntityKind::TraversePoint) && !CheckCancel(request)) {
    Step(request, "Poligonlar Çiziliyor...", [&] { DrawTraversePoints(request, project); });
    Refresh(request);
  }
  if (KindDrawn(p, EntityKind::TriangulationPoint) && !CheckCancel(request)) {
    Step(request, "Nirengiler Çiziliyor...", [&] { DrawTriangulationPoints(request, project); });
    Refresh(request);
  }
  if (p.Flag(P::kDrawTraverseLabels) && !CheckCancel(request)) {
    Step(request, "Bina RS leri Çiziliyor...", [&] { DrawBuildingSurveyMarks(request, project); });
    Refresh(request);
  }
}

}  // namespace

void DrawEntities(DrawRequest& request) {
  const Project& project = request.model.project;
  const ProjectParameters& p = Settings(request);
  const Colour background = p.raw.Get(P::kBackgroundColour);
  ShowSelectionCount(request);
  // The TIN pass comes first, without a prompt or cancel check, so everything else lies over it.
  DrawTerrainPass(request);
  if (KindDrawn(p, EntityKind::Region)) {
    Step(request, "Bölgeler çiziliyor...", [&] { DrawRegions(request, project); });
  }
  // Whatever pen and brush the regions left, the lines start from a white pen of width 1 and a
  // clear brush.
  request.canvas.SetPen(kWhite, 1);
  request.canvas.SetBrush(background, BrushStyle::Clear);
  // In OpenGL mode the lines go through the OpenGL target, so this step is skipped.
  if (request.openGl == nullptr && KindDrawn(p, EntityKind::Line) && !CheckCancel(request)) {
    Step(request, "Hatlar Çiziliyor...", [&] { DrawLines(request, project); });
  }
  DrawPointSteps(request, project);
  if (p.Flag(P::kDrawContours) && !CheckCancel(request)) {
    Step(request, "Munhaniler...", [&] { DrawContours(request); });
  }
  if (KindDrawn(p, EntityKind::Symbol) && !CheckCancel(request)) {
    Step(request, "Semboller Çiziliyor...", [&] { DrawSymbols(request, project); });
    Refresh(request);
  }
  if (p.Flag(P::kDrawGrid) && !CheckCancel(request)) {
    Step(request, "Karelaj Çiziliyor...", [&] { DrawGrid(request); });
  }
  // The sheet index is drawn only when it has records, without a cancel check or a prompt.
  if (p.Flag(P::kDrawSheetIndex) && !project.SheetIndex.records.empty()) {
    DrawSheetIndex(request, project.SheetIndex);
    Refresh(request);
  }
  if (AnyElementKindShown(p) && !CheckCancel(request)) {
    Step(request, "Elemanlar.....", [&] { DrawElements(request, project); });
    Refresh(request);
  }
  if (KindDrawn(p, EntityKind::Text) && !CheckCancel(request)) {
    Step(request, "Yazılar...", [&] { DrawTexts(request, project); });
  }
  // Line end marks need both a positive radius and the line switch.
  if (p.raw.Get(P::kBlastroRadius) > 0 && p.Flag(P::kDrawLines) && !CheckCancel(request)) {
    DrawLineEndMarks(request, project);
  }
  if (!project.ReferenceProjects.empty()) {
    Step(request, "Referans Projeler...", [&] { DrawReferenceProjects(request); });
    Refresh(request);
  }
  // The fence, the selection and a final refresh always run, even after a cancel.
  DrawFence(request);
  DrawSelection(request);
  Refresh(request);
}

}  // namespace varn
