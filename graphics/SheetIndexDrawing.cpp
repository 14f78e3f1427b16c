/*
 * Reads each sheet's frame out of its raw record bytes and draws the frames as dashed rectangles.
 * A frame that is not a finite rectangle with positive extent is skipped. A solid pen is restored
 * afterwards for the drawing that follows.
 */
#include "graphics/SheetIndexDrawing.h"

#include <cmath>
#include <cstdint>

#include "base/Binary.h"
#include "graphics/DrawSettings.h"
#include "graphics/SegmentDrawing.h"

namespace varn {
namespace {

using P = ProjectParameters;

bool Drawable(const SheetFrame& f) {
  // A NaN or infinite value, or a zero or negative extent, makes the frame undrawable.
  return std::isfinite(f.xMin) && std::isfinite(f.yMin) && f.height > 0 && f.width > 0 &&
         std::isfinite(f.height) && std::isfinite(f.width);
}

}  // namespace

SheetFrame SheetFrameOf(const SheetRecord& record) {
  const std::uint8_t* b = record.bytes.data();
  // The offsets are fixed, so the record must hold at least 24 bytes.
  return {.xMin = LoadLE<double>(b),
          .yMin = LoadLE<double>(b + 8),
          .height = LoadLE<float>(b + 16),
          .width = LoadLE<float>(b + 20)};
}

void DrawSheetIndex(DrawRequest& request, const SheetIndexTable& sheets) {
  const Colour colour = Settings(request).raw.Get(P::kGridLineColour);
  request.canvas.SetPen(colour, 1, PenStyle::Dash);
  for (const SheetRecord& record : sheets.records) {
    const SheetFrame frame = SheetFrameOf(record);
    if (!Drawable(frame)) continue;
    DrawClippedRectangle(request, frame.xMin, frame.yMin, frame.xMin + frame.height,
                         frame.yMin + frame.width);
  }
  request.canvas.SetPen(colour, 1);
}

}  // namespace varn
