#pragma once
// Reference projects: neighbouring or older surveys listed with the project
// and drawn under the same settings, without becoming part of it.

#include "graphics/DrawRequest.h"

namespace varn {

// Draws the reference projects the caller has already read (see
// UpdateReferenceProjects) whose slot the window shows: their regions,
// lines, points, traverse and triangulation points, symbols, elements and
// texts as the open project's are drawn. Nothing is read here: a file that
// was missing or unusable when last looked at is skipped.
void DrawReferenceProjects(DrawRequest& request);

}  // namespace varn
