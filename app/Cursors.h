#pragma once
// The program's cursor shapes by number: 0 (and kDefaultCursor) the arrow,
// 1..16 pick boxes of that many pixels, 17 dynamic zoom in, 18 dynamic zoom
// out, 19 pan, 22 continuous zoom, 23 continuous pan. They are drawn here
// rather than loaded, each distinct from the others.

#include <QCursor>

namespace varn {

QCursor CursorShape(int number);

}  // namespace varn
