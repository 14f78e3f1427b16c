/*
 * Traverse and triangulation points share one drawing loop. Each public function fills a
 * SurveyPointStyle with its colour, name font, names switch and mark function, and passes it with
 * its table. The loop skips points outside the clip window, polls for cancel, and draws the mark
 * and a centre pixel in the style colour. It writes the name beside the point when names are on.
 * The pen is set once per table, and the font is set again for every name.
 */
#include "graphics/SurveyPointDrawing.h"

#include <array>

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "graphics/PointDrawing.h"

namespace varn {
namespace {

using P = ProjectParameters;

// The name stands this far right of and below the point, in pixels.
constexpr int kNameOffset = 2;
constexpr int kMarkRadius = 4;

void TraverseMark(Canvas& canvas, ScreenPoint at) {
  canvas.Ellipse(at.x - kMarkRadius, at.y - kMarkRadius, at.x + kMarkRadius, at.y + kMarkRadius);
}

void TriangulationMark(Canvas& canvas, ScreenPoint at) {
  // The base is 8 pixels wide, 3 pixels below the point, with the apex 4 pixels above it; the
  // fourth point repeats the first to close the triangle.
  const std::array<PixelPoint, 4> outline = {
      {{at.x - 4, at.y + 3}, {at.x + 4, at.y + 3}, {at.x, at.y - 4}, {at.x - 4, at.y + 3}}};
  canvas.Polyline(outline);
}

struct SurveyPointStyle {
  Colour colour = 0;
  FontSpec font;
  bool names = false;
  void (*mark)(Canvas&, ScreenPoint) = nullptr;
};

void DrawSurveyPoints(DrawRequest& request, const Table<SurveyPointRecord>& table,
                      const Project& entities, const SurveyPointStyle& style) {
  // Layers only matter when names are drawn and the project asks points to follow layers. Then a
  // point for which LayerIfOn gives no record is skipped entirely, mark included, and names take
  // the layer colour.
  const bool followLayers = style.names && Settings(request).Flag(P::kPointsFollowLayers);
  Canvas& canvas = request.canvas;
  canvas.SetPen(style.colour, 1);
  PeriodicRefresh refresh(request);
  for (const SurveyPointRecord& point : table.Records()) {
    // The window test comes before the cancel check, so points outside the window neither poll nor
    // count toward refresh.
    if (!InClipWindow(request.view, point.x, point.y)) continue;
    if (CheckCancel(request)) return;
    refresh.Tick();
    const LayerRecord* layer = LayerIfOn(entities, point.layer);
    if (followLayers && layer == nullptr) continue;
    const ScreenPoint at = WorldToScreen(request.view, point.y, point.x);
    style.mark(canvas, at);
    canvas.Pixel({at.x, at.y}, style.colour);
    if (!style.names) continue;
    canvas.SetFont(style.font, followLayers ? layer->colour : style.colour);
    canvas.Text({at.x + kNameOffset, at.y + kNameOffset}, point.name);
  }
}

}  // namespace

void DrawTraversePoints(DrawRequest& request, const Project& entities) {
  const ProjectParameters& p = Settings(request);
  const SurveyPointStyle style{p.raw.Get(P::kTraverseColour),
                               {p.Text(P::kTraverseFontName), p.raw.Get(P::kTraverseFontSize),
                                p.Flag(P::kTraverseBold), p.Flag(P::kTraverseItalic)},
                               p.Flag(P::kDrawTraversePoints),
                               TraverseMark};
  DrawSurveyPoints(request, entities.TraverseTable, entities, style);
}

void DrawTriangulationPoints(DrawRequest& request, const Project& entities) {
  const ProjectParameters& p = Settings(request);
  const SurveyPointStyle style{
      p.raw.Get(P::kTriangulationColour),
      {p.Text(P::kTriangulationFontName), p.raw.Get(P::kTriangulationFontSize),
       p.Flag(P::kTriangulationBold), p.Flag(P::kTriangulationItalic)},
      p.Flag(P::kDrawTriangulationPoints),
      TriangulationMark};
  DrawSurveyPoints(request, entities.TriangulationTable, entities, style);
}

}  // namespace varn
