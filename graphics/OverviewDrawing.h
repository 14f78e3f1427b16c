#pragma once
// The overview's picture: the whole project on black, small and fast, and
// the rectangle that marks what the active graphics window shows.

#include "graphics/DrawRequest.h"
#include "model/OverviewView.h"

namespace varn {

// Which entity kinds the overview shows ("Görünecek Objeler").
struct OverviewObjects {
  bool points = true;    // "goNokta"
  bool survey = false;   // "goPoligon": traverse and triangulation points
  bool lines = true;     // "goHat"
  bool elements = true;  // "goDdy": straight lines, circles and arcs
  bool operator==(const OverviewObjects&) const = default;
};

// AllRedraw: clears the canvas to black and draws the chosen kinds through
// request.view (the overview's view): points as pure green pixels, traverse
// and triangulation points as pixels in "PoligonRenk", lines and elements in
// their layer colours when their layer is on. Esc or the right button ends
// the line and element loops; the rectangle of `shown` follows in XOR.
void DrawOverview(DrawRequest& request, const OverviewObjects& objects, const ShownExtents& shown);

// The rectangle of `shown` in white, XOR: drawn twice it is gone again.
void DrawOverviewRectangle(Canvas& canvas, const ViewRecord& overview, const ShownExtents& shown);

}  // namespace varn
