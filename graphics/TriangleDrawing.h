#pragma once
// The triangles of the TIN over the plan view, ordinary and cancelled, each
// kind behind its own switch and in its own colour, with the control lines
// of the ordinary ones while those are on.

#include <array>
#include <optional>
#include <span>

#include "graphics/DrawRequest.h"
#include "graphics/VertexPixels.h"
#include "model/PointRecord.h"
#include "terrain/TriangleRecord.h"

namespace varn {

// The point-table entries the TIN's vertex indices refer to, index 1 first.
std::span<const PointRecord> TinPoints(const DrawModel& model);

// The corners' pixels of a triangle drawn in `view`: none when no corner lies
// strictly inside the clip window (the triangle is culled) or a corner has no
// usable pixel.
std::optional<std::array<PixelPoint, 3>> DrawnCorners(const ViewRecord& view,
                                                      VertexPixels& vertices,
                                                      const TriangleRecord& t);

// The triangles in file order, each drawn when its kind is shown and at least
// one of its corners lies strictly inside the clip window. Esc or the right
// button ends the loop; what was drawn stays. The picture is shown every
// so many triangles while someone is watching.
void DrawTinTriangles(DrawRequest& request);

}  // namespace varn
