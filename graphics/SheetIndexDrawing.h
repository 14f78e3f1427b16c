#pragma once
// The sheet index ("Pafta İndexi"): the frames of the map sheets the project
// is divided into, over the plan.

#include "graphics/DrawRequest.h"
#include "model/SheetIndexTable.h"

namespace varn {

// The world rectangle of one sheet, as its record holds it: the south-west
// corner (X at byte 0, Y at byte 8, doubles), the extent north and east
// (floats at bytes 16 and 20); the sheet's number follows (int16 at byte 24).
struct SheetFrame {
  double xMin = 0;
  double yMin = 0;
  double height = 0;
  double width = 0;
};

SheetFrame SheetFrameOf(const SheetRecord& record);

// Every sheet's frame, cut to the clip window, dashed in the grid colour
// ("KarelajRengi"); the pen is left solid, 1 pixel wide, in copy mode. A
// frame without extent or with a coordinate that is not a number is skipped.
void DrawSheetIndex(DrawRequest& request, const SheetIndexTable& sheets);

}  // namespace varn
