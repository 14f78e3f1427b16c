/*
 * Draws the TIN triangles and their control lines. DrawTinTriangles picks which kinds to show from
 * the display switches and runs a TrianglePainter. The painter walks either the triangles the
 * store finds near the redrawn area or the whole table in file order. Each triangle that passes
 * the area test is polled for cancel and counted for periodic refresh. When its kind is shown and
 * a corner lies in the clip window, its three edges are queued in a SegmentBatch, and uncancelled
 * triangles also get control lines from their corner elevations, or a solid fill instead.
 */
#include "graphics/TriangleDrawing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/DrawProgress.h"
#include "graphics/PaletteColour.h"
#include "graphics/PointDrawing.h"
#include "graphics/SegmentBatch.h"
#include "graphics/VertexPixels.h"
#include "terrain/ControlLines.h"

namespace varn {
namespace {

enum class Kinds { Both, OrdinaryOnly, CancelledOnly };

// A triangle numbered 0 is neither ordinary nor cancelled, so it is drawn only when both kinds are
// shown.
bool IsShown(Kinds shown, const TriangleRecord& t) {
  switch (shown) {
    case Kinds::Both:
      return true;
    case Kinds::OrdinaryOnly:
      return t.number > 0;
    case Kinds::CancelledOnly:
      return t.number < 0;
  }
  return false;
}

class TrianglePainter {
 public:
  explicit TrianglePainter(DrawRequest& request)
      : request_(request),
        tin_(request.model.tin),
        display_(request.model.tinDisplay),
        vertices_(request.view, TinPoints(request.model), request.area == nullptr),
        batch_(request.canvas),
        controlLinesOn_(request.model.contours.ControlLinesOn),
        controlSettings_{request.model.contours.ContourInterval, tin_.ElevationRange.smallest,
                         tin_.BandWidth} {}

  // A part of the window asks the store for the triangles near it, which
  // come in the order of the file like the rest.
  void Draw(Kinds shown) {
    std::vector<std::int32_t> near;
    // When the store cannot answer for the area, the whole table is walked instead and each
    // triangle is tested against the area on its own.
    if (request_.area != nullptr && tin_.TrianglesMeeting(request_.area->shapes, near)) {
      for (const std::int32_t i : near) {
        if (!Visit(tin_.Triangle(i), shown)) return;
      }
      return;
    }
    for (const TriangleRecord& t : tin_.Triangles()) {
      if (!Visit(t, shown)) return;
    }
  }

 private:
  // False when the user asked to stop.
  bool Visit(const TriangleRecord& t, Kinds shown) {
    // Triangles outside the redrawn part are passed over before the cancel check and the counter,
    // so they cost neither.
    if (OutsideArea(t)) return true;
    if (CheckCancel(request_)) return false;
    if (++counted_ % RefreshInterval == 0) {
      // Pending segments go out before the refresh, so the refreshed picture holds everything
      // visited so far.
      batch_.Flush();
      Refresh(request_);
    }
    if (IsShown(shown, t)) DrawOne(t);
    return true;
  }

  // Whether the triangle lies clear of the part being redrawn, when only a
  // part is; a triangle with a corner the table lacks is never drawn.
  bool OutsideArea(const TriangleRecord& t) const {
    if (request_.area == nullptr) return false;
    WorldBox box;
    for (const std::int32_t v : t.vertex) {
      const PointRecord* p = vertices_.Vertex(v);
      if (p == nullptr) return true;
      box.Add(p->y, p->x);
    }
    return varn::OutsideArea(request_, box);
  }

  void DrawOne(const TriangleRecord& t) {
    const auto drawn = DrawnCorners(request_.view, vertices_, t);
    if (!drawn) return;
    const std::array<PixelPoint, 3>& corners = *drawn;
    const Colour colour = t.number < 0 ? display_.IptalUcgenRenk : display_.NormalUcgenRenk;
    // Three edges in one colour stay in a single batch run, and a change of colour between
    // triangles starts a new run.
    batch_.Add(colour, corners[0], corners[1]);
    batch_.Add(colour, corners[1], corners[2]);
    batch_.Add(colour, corners[2], corners[0]);
    if (t.number < 0 || !controlLinesOn_) return;
    DrawControlLines(t, corners);
  }

  void DrawControlLines(const TriangleRecord& t, const std::array<PixelPoint, 3>& corners) {
    std::array<ScreenPoint, 3> screen;
    std::array<double, 3> z;
    for (std::size_t k = 0; k < 3; ++k) {
      screen[k] = {corners[k].x, corners[k].y};
      z[k] = vertices_.Vertex(t.vertex[k])->z;
    }
    const ControlLines lines = ComputeControlLines(screen, z, controlSettings_);
    if (lines.fillInstead) {
      FillCorners(corners);
      return;
    }
    for (const ControlSegment& s : lines.segments) {
      batch_.Add(PaletteColour(s.paletteIndex), {s.from.x, s.from.y}, {s.to.x, s.to.y});
    }
  }

  // A corner without elevation leaves nothing to draw levels from; the
  // triangle is filled in the triangle colour instead.
  void FillCorners(const std::array<PixelPoint, 3>& corners) {
    // Flushing first keeps the edges already queued under the fill, in the order they were added.
    // The batch sets its own pen on its next flush, so the fill's pen does not carry into it.
    batch_.Flush();
    Canvas& canvas = request_.canvas;
    canvas.SetPen(display_.NormalUcgenRenk, 1, PenStyle::Solid, MixMode::Copy);
    canvas.SetBrush(display_.NormalUcgenRenk, BrushStyle::Solid);
    canvas.Polygon(corners);
  }

  DrawRequest& request_;
  const TinStore& tin_;
  const TinDisplaySettings& display_;
  VertexPixels vertices_;
  SegmentBatch batch_;
  const bool controlLinesOn_;
  const ControlLineSettings controlSettings_;
  int counted_ = 0;
};

}  // namespace

std::span<const PointRecord> TinPoints(const DrawModel& model) {
  const auto table = model.project.PointTable.Slots();
  // Takes the first TinPointCount slots of the point table, clamped: -3 gives none, and 500 with
  // 300 slots gives 300.
  const auto count = static_cast<std::size_t>(std::max(0, model.tin.TinPointCount));
  return table.first(std::min(count, table.size()));
}

std::optional<std::array<PixelPoint, 3>> DrawnCorners(const ViewRecord& view,
                                                      VertexPixels& vertices,
                                                      const TriangleRecord& t) {
  const bool anyInside = std::ranges::any_of(t.vertex, [&](std::int32_t index) {
    const PointRecord* p = vertices.Vertex(index);
    return p != nullptr && InClipWindow(view, p->x, p->y);
  });
  // A triangle with no corner in the clip window, or with any corner that yields no pixel, is not
  // drawn.
  if (!anyInside) return std::nullopt;
  std::array<PixelPoint, 3> corners;
  for (std::size_t k = 0; k < 3; ++k) {
    const auto pixel = vertices.Pixel(t.vertex[k]);
    if (!pixel) return std::nullopt;
    corners[k] = *pixel;
  }
  return corners;
}

void DrawTinTriangles(DrawRequest& request) {
  const TinDisplaySettings& display = request.model.tinDisplay;
  if (!display.UcgenAcKapa && !display.IptalUcgenAcKapa) return;
  const Kinds shown = !display.IptalUcgenAcKapa ? Kinds::OrdinaryOnly
                      : !display.UcgenAcKapa    ? Kinds::CancelledOnly
                                                : Kinds::Both;
  TrianglePainter(request).Draw(shown);
}

}  // namespace varn
