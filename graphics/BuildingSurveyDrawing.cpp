#include "graphics/BuildingSurveyDrawing.h"

#include <cstdint>

#include "base/Binary.h"
#include "graphics/DrawProgress.h"
#include "graphics/DrawSettings.h"
#include "graphics/LayerPen.h"
#include "graphics/PointAt.h"
#include "graphics/PointDrawing.h"

namespace varn {
namespace {

// Half the side of the square, in pixels: larger than a point's mark and
// smaller than a traverse point's circle, so the three stay apart.
constexpr int kHalfSide = 3;

// Only the record's first field is known: the index of its point.
int PointIndexOf(const BuildingRsRecord& record) {
  return LoadLE<std::int32_t>(record.bytes.data());
}

void Square(Canvas& canvas, ScreenPoint c) {
  const PixelPoint corners[] = {{c.x - kHalfSide, c.y - kHalfSide},
                                {c.x + kHalfSide, c.y - kHalfSide},
                                {c.x + kHalfSide, c.y + kHalfSide},
                                {c.x - kHalfSide, c.y + kHalfSide},
                                {c.x - kHalfSide, c.y - kHalfSide}};
  canvas.Polyline(corners);
}

}  // namespace

void DrawBuildingSurveyMarks(DrawRequest& request, const Project& entities) {
  LayerPen pen(request.canvas, entities, Shown(request, ProjectParameters::kShowLineThickness));
  PeriodicRefresh refresh(request);
  for (const BuildingRsRecord& record : entities.BuildingRsTable.Records()) {
    if (CheckCancel(request)) return;
    refresh.Tick();
    const PointRecord* point = PointAt(entities, PointIndexOf(record));
    if (point == nullptr || !InClipWindow(request.view, point->x, point->y)) continue;
    if (pen.Select(point->layer) == nullptr) continue;
    Square(request.canvas, WorldToScreen(request.view, point->y, point->x));
  }
}

}  // namespace varn
