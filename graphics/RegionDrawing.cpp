/*
 * Draws a project's regions: each whose kind is shown and whose layer is on gets its outline from
 * its vertex point numbers, drawn edge by edge and closed, then an extra by kind. Buildings and
 * hatched areas get parallel hatch lines, slopes get long and short marks in turn, and parcels get
 * a block/parcel label at the vertex average. The pen is set per region from its layer, in a mix
 * mode chosen by the background colour.
 */
#include "graphics/RegionDrawing.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/Hatching.h"
#include "graphics/LayerPen.h"
#include "graphics/PenWidth.h"
#include "graphics/PointAt.h"
#include "graphics/SegmentDrawing.h"
#include "model/Palette.h"
#include "model/RegionSearch.h"

namespace varn {
namespace {

using P = ProjectParameters;

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kSilver = Rgb(192, 192, 192);
// Hatch lines closer than this many pixels would only fill the region.
constexpr double kSmallestHatchPixels = 2;
// Passed to HatchLines as its limit on lines for one hatch.
constexpr int kMaxHatchLines = 20000;
// Hatched areas: lines 2 mm apart on paper at 45 degrees.
constexpr double kAreaHatchPaperMetres = 0.002;
constexpr double kAreaHatchAngle = std::numbers::pi / 4;

// A vertex number with no point, or fewer than two points, drops the whole region.
std::optional<std::vector<WorldPoint>> OutlineOf(const Project& entities,
                                                 const RegionRecord& region) {
  std::vector<WorldPoint> outline;
  outline.reserve(region.vertices.size());
  for (const std::int32_t index : region.vertices) {
    const PointRecord* p = PointAt(entities, index);
    if (p == nullptr) return std::nullopt;
    outline.push_back({p->y, p->x});
  }
  if (outline.size() < 2) return std::nullopt;
  return outline;
}

void DrawOutline(DrawRequest& request, const LayerRecord& layer,
                 const std::vector<WorldPoint>& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The modulo joins the last vertex back to the first; with two points the edge is drawn both
    // ways.
    DrawClippedSegment(request, layer, outline[i], outline[(i + 1) % outline.size()]);
  }
}

HatchWindow ClipWindowOf(const ViewRecord& view) {
  return {{view.ClipYMin, view.ClipXMin}, {view.ClipYMax, view.ClipXMax}};
}

std::vector<HatchLine> Hatch(DrawRequest& request, const std::vector<WorldPoint>& outline,
                             double spacing, double angle) {
  // The negated comparison also rejects a NaN spacing. A spacing of 0.5 at 3 pixels per unit gives
  // 1.5 < 2, so nothing is hatched.
  if (!(spacing * request.view.Scale >= kSmallestHatchPixels)) return {};
  return HatchLines(outline, spacing, angle, ClipWindowOf(request.view), kMaxHatchLines);
}

void DrawHatchLines(DrawRequest& request, const LayerRecord& layer,
                    const std::vector<HatchLine>& lines) {
  for (const HatchLine& line : lines) DrawClippedSegment(request, layer, line.from, line.to);
}

double DistanceToLine(WorldPoint p, WorldPoint a, WorldPoint b) {
  const double dy = b.y - a.y;
  const double dx = b.x - a.x;
  const double length = std::sqrt(dy * dy + dx * dx);
  // Coincident ends give 0 instead of a division by zero; otherwise the cross product's size over
  // the length is the perpendicular distance.
  if (length == 0) return 0;
  return std::abs((p.y - a.y) * dx - (p.x - a.x) * dy) / length;
}

// Slope marks run across the slope from its crest, the region's first edge:
// long and short in turn, the short ones hanging from the crest.
void DrawSlopeMarks(DrawRequest& request, const LayerRecord& layer, const RegionRecord& region,
                    const std::vector<WorldPoint>& outline) {
  const WorldPoint a = outline[0];
  const WorldPoint b = outline[1];
  // Direction of the crest edge; the marks are hatched at right angles to it.
  const double crest = std::atan2(b.x - a.x, b.y - a.y);
  const double spacing = region.attributes.Get(RegionRecord::kSlopeHatchSpacing);
  std::vector<HatchLine> marks = Hatch(request, outline, spacing, crest + std::numbers::pi / 2);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    HatchLine& mark = marks[i];
    // Each mark is turned to start at its end nearer the crest line.
    if (DistanceToLine(mark.to, a, b) < DistanceToLine(mark.from, a, b)) {
      std::swap(mark.from, mark.to);
    }
    // Every second mark is cut to its half nearer the crest.
    if (i % 2 == 1) {
      mark.to = {(mark.from.y + mark.to.y) / 2, (mark.from.x + mark.to.x) / 2};
    }
  }
  DrawHatchLines(request, layer, marks);
}

// The vertex average, not the area centroid; OutlineOf guarantees at least two points, so n is
// never zero.
WorldPoint Centroid(const std::vector<WorldPoint>& outline) {
  WorldPoint sum;
  for (const WorldPoint& p : outline) {
    sum.y += p.y;
    sum.x += p.x;
  }
  const double n = static_cast<double>(outline.size());
  return {sum.y / n, sum.x / n};
}

void DrawParcelNumbers(DrawRequest& request, const LayerRecord& layer, const RegionRecord& region,
                       const std::vector<WorldPoint>& outline) {
  const WorldPoint centre = Centroid(outline);
  // A centre outside the clip window, or on its edge, draws no label.
  if (!(request.view.ClipXMin < centre.x && centre.x < request.view.ClipXMax &&
        request.view.ClipYMin < centre.y && centre.y < request.view.ClipYMax)) {
    return;
  }
  const std::string label = std::to_string(region.attributes.Get(RegionRecord::kBlockNumber)) +
                            "/" +
                            std::to_string(region.attributes.Get(RegionRecord::kParcelNumber));
  Canvas& canvas = request.canvas;
  const ProjectParameters& p = Settings(request);
  canvas.SetFont({p.Text(P::kPointNumberFontName), p.raw.Get(P::kPointNumberFontSize), true, false},
                 layer.colour);
  const ScreenPoint at = WorldToScreen(request.view, centre.y, centre.x);
  // Centred on the point by half the label's measured width and height.
  canvas.Text({at.x - canvas.TextWidth(label) / 2, at.y - canvas.TextHeight() / 2}, label);
}

void DrawRegion(DrawRequest& request, const LayerRecord& layer, const RegionRecord& region,
                const std::vector<WorldPoint>& outline) {
  DrawOutline(request, layer, outline);
  switch (region.kind) {
    case RegionRecord::kBuilding:
      DrawHatchLines(
          request, layer,
          Hatch(request, outline, region.attributes.Get(RegionRecord::kBuildingHatchSpacing),
                region.attributes.Get(RegionRecord::kBuildingHatchAngle)));
      break;
    case RegionRecord::kSlope:
      DrawSlopeMarks(request, layer, region, outline);
      break;
    case RegionRecord::kHatched: {
      const float factor = region.attributes.Get(RegionRecord::kSymbolFactor);
      // A factor of 0 or below counts as 1: factor 1 at a drawing scale of 1000 gives 0.002 × 1000
      // = 2 units between lines.
      const double spacing = (factor > 0 ? factor : 1.0) * kAreaHatchPaperMetres *
                             Settings(request).raw.Get(P::kDrawingScale);
      DrawHatchLines(request, layer, Hatch(request, outline, spacing, kAreaHatchAngle));
      break;
    }
    case RegionRecord::kParcel:
      DrawParcelNumbers(request, layer, region, outline);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawRegions(DrawRequest& request, const Project& entities) {
  const ProjectParameters& p = Settings(request);
  // NotXor on a white background, Merge on any other.
  const MixMode mode = p.raw.Get(P::kBackgroundColour) == kWhite ? MixMode::NotXor : MixMode::Merge;
  const bool showThickness = p.Flag(P::kShowLineThickness);
  // The brush stays silver and solid for the whole pass and is set back to clear after the loop.
  request.canvas.SetBrush(kSilver, BrushStyle::Solid);
  PeriodicRefresh refresh(request);
  for (const std::optional<RegionRecord>& slot : entities.RegionTable.Records()) {
    // Checked before every region; a cancel keeps what is already drawn.
    if (CheckCancel(request)) break;
    if (!slot || !RegionKindShown(p, slot->kind)) continue;
    const LayerRecord* layer = LayerIfOn(entities, slot->layer);
    if (layer == nullptr) continue;
    const std::optional<std::vector<WorldPoint>> outline = OutlineOf(entities, *slot);
    if (!outline) continue;
    // Width comes from PenWidthOf with the thickness display flag.
    request.canvas.SetPen(layer->colour, PenWidthOf(layer->thickness, showThickness),
                          PenStyle::Solid, mode);
    DrawRegion(request, *layer, *slot, *outline);
    // Only regions actually drawn advance the refresh count.
    refresh.Tick();
  }
  request.canvas.SetBrush(p.raw.Get(P::kBackgroundColour), BrushStyle::Clear);
}

}  // namespace varn
