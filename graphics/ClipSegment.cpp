#include "graphics/ClipSegment.h"

namespace varn {
namespace {

enum Outcode : unsigned { kInside = 0, kWest = 1, kEast = 2, kSouth = 4, kNorth = 8 };

unsigned OutcodeOf(const ViewRecord& view, const WorldPoint& p) {
  unsigned code = kInside;
  if (p.y < view.ClipYMin) {
    code |= kWest;
  } else if (p.y > view.ClipYMax) {
    code |= kEast;
  }
  if (p.x < view.ClipXMin) {
    code |= kSouth;
  } else if (p.x > view.ClipXMax) {
    code |= kNorth;
  }
  return code;
}

// The point where the segment meets the edge that `code` lies beyond.
WorldPoint OnEdge(const ViewRecord& view, const WorldPoint& a, const WorldPoint& b, unsigned code) {
  const double dy = b.y - a.y;
  const double dx = b.x - a.x;
  if (code & kNorth) return {a.y + dy * (view.ClipXMax - a.x) / dx, view.ClipXMax};
  if (code & kSouth) return {a.y + dy * (view.ClipXMin - a.x) / dx, view.ClipXMin};
  if (code & kEast) return {view.ClipYMax, a.x + dx * (view.ClipYMax - a.y) / dy};
  return {view.ClipYMin, a.x + dx * (view.ClipYMin - a.y) / dy};
}

}  // namespace

bool ClipSegment(const ViewRecord& view, WorldPoint& p1, WorldPoint& p2) {
  unsigned code1 = OutcodeOf(view, p1);
  unsigned code2 = OutcodeOf(view, p2);
  // Each pass moves one end onto an edge, so four passes per end at most; a
  // NaN coordinate could otherwise keep the loop going.
  for (int pass = 0; pass < 8; ++pass) {
    if ((code1 | code2) == kInside) return true;
    if ((code1 & code2) != kInside) return false;
    if (code1 != kInside) {
      p1 = OnEdge(view, p1, p2, code1);
      code1 = OutcodeOf(view, p1);
    } else {
      p2 = OnEdge(view, p2, p1, code2);
      code2 = OutcodeOf(view, p2);
    }
  }
  return false;
}

}  // namespace varn
