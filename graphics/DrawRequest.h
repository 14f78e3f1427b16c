#pragma once
// What one redraw of a graphics window works with: the draw model (the
// project, TIN and contours that are drawn), the window's view, the canvas it
// paints on, the shared drawing resources, and the user's feedback (prompt
// line, gauge, Esc). The editor's windows and the batch renderer fill one of
// these and hand it to the same drawing code.

#include <bitset>
#include <functional>

#include "canvas/Canvas.h"
#include "graphics/DrawModel.h"
#include "graphics/DrawResources.h"
#include "model/ViewRecord.h"
#include "model/WorldBox.h"
#include "port/Feedback.h"

namespace varn {

class OpenGlTarget;

// The part of a window that a redraw paints when only that part changed. The
// canvas is clipped to `pixels`; the long loops skip figures that cannot
// reach it, everything else is drawn as in a full redraw, so the part ends
// up exactly as a full redraw leaves it.
struct DrawArea {
  int left = 0;
  int top = 0;
  int right = 0;  // excluded
  int bottom = 0;  // excluded
  // The pixels in plan units, a little larger: a figure whose corners all
  // lie on one side of it paints nothing inside.
  WorldBox shapes;
  // Larger by the reach of a point's labels: a point outside it writes
  // nothing inside.
  WorldBox labelled;
};

struct DrawRequest {
  const DrawModel model;
  ViewRecord& view;
  Canvas& canvas;
  DrawResources& resources;
  Feedback& feedback;
  // Shows the picture drawn so far (the periodic refresh of long loops);
  // empty when nobody is watching, as in batch rendering.
  std::function<void()> refresh{};
  // The prompt line of the main window, where each step says what it draws;
  // empty in batch rendering.
  std::function<void(std::string_view)> prompt{};
  // Which of the project's reference projects this window shows, by slot;
  // all of them unless the window was told otherwise.
  std::bitset<100> RefProjectFlags = std::bitset<100>().set();
  // Set while the window is in the OpenGL drawing mode: the TIN, the lines
  // and the straight and polyline elements are drawn through this target
  // first and the rest on top. A redraw that cannot get an OpenGL context
  // clears it and draws everything the ordinary way.
  OpenGlTarget* openGl = nullptr;
  // Set while only part of the window is redrawn.
  const DrawArea* area = nullptr;
};

// Whether a figure within `box` cannot paint inside the part being redrawn.
inline bool OutsideArea(const DrawRequest& request, const WorldBox& box) {
  return request.area != nullptr && !request.area->shapes.Meets(box);
}

// Whether the labels of a point at (y, x) cannot reach the part being redrawn.
inline bool LabelsOutsideArea(const DrawRequest& request, double y, double x) {
  return request.area != nullptr && !request.area->labelled.Holds(y, x);
}

}  // namespace varn
