#pragma once
// Reference projects: neighbouring or older surveys listed with the project
// and drawn under the same settings, without becoming part of it.

#include "graphics/DrawRequest.h"

namespace varn {

// Reads each listed project whose slot the window shows and whose file
// exists (the listed name with ".KPD5", beside the project when the name has
// no folder), and draws its regions, lines, points, traverse and
// triangulation points, symbols, elements and texts as the open project's
// are drawn.
void DrawReferenceProjects(DrawRequest& request);

}  // namespace varn
