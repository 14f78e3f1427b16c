#pragma once
// The redraws of one graphics window, independent of the widget that shows
// it: the editor's windows and the batch renderer call the same two entry
// points with a filled DrawRequest.
//
// Both take the view's anchor (YMin, XMin), Scale and client size as given,
// recompute YMax and XMax from the client size and set the clip window (the
// visible rectangle enlarged by the project's display margin) before drawing,
// so after a redraw the view describes exactly what is on the canvas. The
// caller copies the view back into its active view afterwards if it keeps
// one.
//
// Neither throws on arithmetic: a division by zero, a value out of range or
// an invalid operation ends the drawing quietly and what was drawn so far
// stays on the canvas. Esc or the right button (Feedback::CancelRequested)
// ends the step or loop that sees it; the rest of the picture still follows.

namespace varn {

struct DrawRequest;
struct ViewRecord;
struct WorldBox;
struct ChangedArea;
class Project;

// The complete picture: background in "ZeminRengi", raster images when they
// are shown, then every entity step in its fixed order (regions, the TIN
// pass, lines, points, traverse and triangulation points, contours, symbols,
// grid, elements, texts, line end marks, reference projects, fence,
// selection). Each step names itself on request.prompt while it runs, and
// request.refresh is called every 5000 items of a long loop.
void FullRedraw(DrawRequest& request);

// The part of the full picture over `changed` (a part of the plan that edits
// touched, around its changed points as far as their labels reach) drawn
// again on the canvas's current picture: the pixels of that part come out as
// a full redraw of the whole window would leave them, the rest stays
// untouched. In the OpenGL mode the whole picture is drawn.
void AreaRedraw(DrawRequest& request, const ChangedArea& changed);

// The reduced picture for dragging and resizing: background, raster images,
// lines, elements and, when they are cheap to add, texts; then one refresh.
void QuickRedraw(DrawRequest& request);

// Sets YMax, XMax and the clip window of `view` from its anchor, scale and
// client size, as both redraws do before drawing.
void UpdateViewEdges(ViewRecord& view, const Project& project);

}  // namespace varn
