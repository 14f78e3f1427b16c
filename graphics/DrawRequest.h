#pragma once
// What one redraw of a graphics window works with: the session whose
// project, TIN and contours are drawn, the window's view, the canvas it
// paints on, the shared drawing resources, and the user's feedback (prompt
// line, gauge, Esc). The editor's windows and the batch renderer fill one of
// these and hand it to the same drawing code.

#include <bitset>
#include <functional>

#include "canvas/Canvas.h"
#include "graphics/DrawResources.h"
#include "model/ViewRecord.h"
#include "port/Feedback.h"

namespace varn {

struct Session;
class OpenGlTarget;

struct DrawRequest {
  Session& session;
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
};

}  // namespace varn
