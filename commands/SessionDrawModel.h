#pragma once
// The session as the drawing code sees it: read only, and only the parts a
// redraw shows.

#include "commands/Session.h"
#include "graphics/DrawModel.h"

namespace varn {

inline DrawModel DrawModelOf(const Session& session) {
  return DrawModel{session.project,      session.tin,        session.contours,
                   session.tinDisplay,   session.fence,      session.selection,
                   session.textDefaults, session.references, session.projectPath};
}

}  // namespace varn
